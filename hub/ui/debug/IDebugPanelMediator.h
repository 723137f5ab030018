#pragma once

#include "hub/ui/debug/PanelType.h"

namespace hub {

class DebugScrollerDirector;

// What the debug panel host asks of each of its panels.
class IDebugPanelMediator {
public:
    virtual ~IDebugPanelMediator() = default;
    // Run when the panel is opened from another one; returns the panel.
    virtual IDebugPanelMediator& OpenFrom(PanelType panel) = 0;
    // The host the panel opens other panels through; returns the panel.
    virtual IDebugPanelMediator& AssignWindowsManager(DebugScrollerDirector& host) = 0;
};

}  // namespace hub
