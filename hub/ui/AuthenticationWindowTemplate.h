#pragma once

#include <string_view>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace hub {

// The account window's template: a title bar, the sign-up and logout parts
// (one shown at a time), the community chat button, the toast and the tab bar.
// The title bar's corners hold the hidden debug-window, ads and rate-us buttons.
struct AuthenticationWindowTemplate {
    static constexpr std::string_view Key = "UI/AuthenticationWindow";
    static platform::SceneObject& Build(platform::Transform* parent);
};

}  // namespace hub
