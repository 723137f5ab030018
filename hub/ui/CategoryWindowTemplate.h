#pragma once

#include <string_view>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace hub {

// The categories window's template: the catalog list under a title bar, the
// single category's top panel with its back button and loading indicator,
// over the bottom bar.
struct CategoryWindowTemplate {
    static constexpr std::string_view Key = "UI/CategoryWindow";
    static constexpr float TopPanelHeight = 170;
    static platform::SceneObject& Build(platform::Transform* parent);
};

}  // namespace hub
