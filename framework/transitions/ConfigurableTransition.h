#pragma once

#include <memory>

#include "framework/windows/IWindowTransition.h"

namespace framework {

// Delegates each direction to its own transition (either may be absent: then
// that direction completes at once), optionally putting the window at rest first.
class ConfigurableTransition final : public IWindowTransition {
public:
    ConfigurableTransition(std::shared_ptr<IWindowTransition> open,
                           std::shared_ptr<IWindowTransition> close, bool openNormalize,
                           bool closeNormalize);

    platform::Task<> Open(WindowData<IMediator> windowData) override;
    platform::Task<> Close(WindowData<IMediator> windowData) override;

private:
    static void Normalize(const WindowData<IMediator>& windowData);

    std::shared_ptr<IWindowTransition> _open;
    std::shared_ptr<IWindowTransition> _close;
    bool _openNormalize;
    bool _closeNormalize;
};

}  // namespace framework
