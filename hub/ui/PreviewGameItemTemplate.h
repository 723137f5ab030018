#pragma once

#include <string_view>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace hub {

// The catalog game tile: the icon over the name, with the loading indicator; its rectangle gives the cell size.
struct PreviewGameItemTemplate {
    static constexpr std::string_view Key = "UI/PreviewGameItem";
    static platform::SceneObject& Build(platform::Transform* parent);
};

}  // namespace hub
