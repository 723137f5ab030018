#pragma once

#include <string_view>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace hub {

// The rate-us window's template: a card with a question, Later and Rate.
struct RateUsWindowTemplate {
    static constexpr std::string_view Key = "UI/RateUsWindow";
    static platform::SceneObject& Build(platform::Transform* parent);
};

}  // namespace hub
