#pragma once

#include <string_view>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace hub {

// The game-loading window's template (looked up under its mediator's full name): a title over a progress bar.
struct GameLoadingWindowTemplate {
    static constexpr std::string_view Key = "UI/GameLoadingWindowMediator";
    static platform::SceneObject& Build(platform::Transform* parent);
};

}  // namespace hub
