#pragma once

#include <string_view>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace hub {

// The load-error window's template: a card with a description and a Retry button.
struct LoadErrorWindowTemplate {
    static constexpr std::string_view Key = "UI/LoadErrorWindow";
    static platform::SceneObject& Build(platform::Transform* parent);
};

}  // namespace hub
