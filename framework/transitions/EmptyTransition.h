#pragma once

#include "framework/windows/IWindowTransition.h"

namespace framework {

// Puts the window at rest at once: motor at the start point with scale 1.
// Neither shows nor hides it, nor touches its alpha.
class EmptyTransition final : public IWindowTransition {
public:
    platform::Task<> Open(WindowData<IMediator> windowData) override;
    platform::Task<> Close(WindowData<IMediator> windowData) override;

private:
    static platform::Task<> Reset(const WindowData<IMediator>& windowData);
};

}  // namespace framework
