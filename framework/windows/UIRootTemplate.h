#pragma once

#include <string_view>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace framework {

// The framework's windows root template, registered at load time as
// "UI/UIRoot": a full-screen overlay canvas scaled from a 1080 x 1920 design.
struct UIRootTemplate {
    static constexpr std::string_view Key = "UI/UIRoot";
    static platform::SceneObject& Build(platform::Transform* parent);
};

}  // namespace framework
