#pragma once

#include <string_view>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace hub {

// The no-network window's template: a card with a notice and a Refresh button.
struct NoInternetWindowTemplate {
    static constexpr std::string_view Key = "UI/NoInternetWindow";
    static platform::SceneObject& Build(platform::Transform* parent);
};

}  // namespace hub
