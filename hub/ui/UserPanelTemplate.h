#pragma once

#include "hub/ui/UserPanelUI.h"
#include "platform/scene/Transform.h"

namespace hub {

// The tab bar that each main window's template carries at its bottom: Home,
// Settings, Categories and Community, each a toggle with a highlight when current.
struct UserPanelTemplate {
    static constexpr float Height = 180;
    static UserPanelUI& Build(platform::Transform* parent);
};

}  // namespace hub
