#pragma once

#include <string_view>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace hub {

// The home window's template: the catalog list under a title bar, over the bottom bar.
struct GameSelectionWindowTemplate {
    static constexpr std::string_view Key = "UI/GameSelectionWindow";
    static platform::SceneObject& Build(platform::Transform* parent);
};

}  // namespace hub
