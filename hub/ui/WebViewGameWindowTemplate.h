#pragma once

#include <string_view>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace hub {

// The web game frame window's template: the two game areas, the frame with the banner room, the close button.
struct WebViewGameWindowTemplate {
    static constexpr std::string_view Key = "UI/WebViewGameWindow";
    static platform::SceneObject& Build(platform::Transform* parent);
};

}  // namespace hub
