#pragma once

#include <string_view>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace hub {

// The community app tile: the icon over the name; its rectangle gives the cell size.
struct CommunityGameItemTemplate {
    static constexpr std::string_view Key = "UI/CommunityGameItem";
    static platform::SceneObject& Build(platform::Transform* parent);
};

}  // namespace hub
