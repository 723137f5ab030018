#pragma once

#include <memory>

#include "framework/windows/OpenMode.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/CanvasGroup.h"

namespace framework {

// What a windows manager keeps for one open window. The scene references read
// as empty once the window's view is gone.
template <typename T>
struct WindowData {
    std::shared_ptr<T> Mediator;
    // Measured by transitions (width, height); slid by tab windows.
    platform::Handle<platform::RectTransform> Rectangle;
    // Moved and scaled by transitions.
    platform::Handle<platform::RectTransform> Motor;
    // Tab windows only: fitted above the tab bar.
    platform::Handle<platform::RectTransform> Tab;
    platform::Handle<platform::CanvasGroup> Group;
    OpenMode Mode = OpenMode::Overlay;
};

}  // namespace framework
