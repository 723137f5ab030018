#pragma once

#include "framework/windows/IMediator.h"
#include "framework/windows/WindowData.h"
#include "platform/tasks/Task.h"

namespace framework {

// Animates one window in or out. A transition keeps no per-window state, so one
// object may animate several windows at once.
class IWindowTransition {
public:
    virtual ~IWindowTransition() = default;

    // Completes when the window is fully shown.
    virtual platform::Task<> Open(WindowData<IMediator> windowData) = 0;
    // Completes when the window is fully hidden.
    virtual platform::Task<> Close(WindowData<IMediator> windowData) = 0;
};

}  // namespace framework
