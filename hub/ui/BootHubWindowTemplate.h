#pragma once

#include <string_view>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace hub {

// The boot window's template: the hub's name over a progress bar.
struct BootHubWindowTemplate {
    static constexpr std::string_view Key = "UI/BootHubWindow";
    static platform::SceneObject& Build(platform::Transform* parent);
};

}  // namespace hub
