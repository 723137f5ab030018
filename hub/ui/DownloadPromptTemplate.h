#pragma once

#include <string_view>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace hub {

// The download prompt as a scene carries it: a full-screen element holding the
// prompt component and its panel (a card with the message line, Download and
// Close), the panel hidden until shown.
struct DownloadPromptTemplate {
    static constexpr std::string_view Key = "UI/DownloadPrompt";
    static platform::SceneObject& Build(platform::Transform* parent);
};

}  // namespace hub
