#pragma once

#include <string_view>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace hub {

// The debug window's template: a card with the remote values' listing and a
// Close button.
struct DebugWindowTemplate {
    static constexpr std::string_view Key = "UI/DebugWindow";
    static platform::SceneObject& Build(platform::Transform* parent);
};

}  // namespace hub
