#pragma once

#include <string_view>

#include "hub/ui/debug/ControlPanelSwitcher.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace hub {

// The debug panels' tab bar along the bottom of its parent: one tab per panel
// with an icon and a name. It is the tab bar template of the windows factory.
struct ControlPanelSwitcherTemplate {
    static constexpr std::string_view Key = "UI/TabSwitcher";
    static constexpr float Height = 160;
    static constexpr float SelectableWidth = 420;
    static constexpr float InactiveWidth = 200;
    static constexpr float IconLifted = 25;
    static constexpr float IconLowered = -10;

    static platform::SceneObject& Build(platform::Transform* parent);
    // The bar alone, for a panel that shows one of its own.
    static ControlPanelSwitcher& BuildBar(platform::Transform* parent);
};

}  // namespace hub
