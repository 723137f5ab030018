#pragma once

#include <memory>

#include "framework/windows/IWindowTransition.h"
#include "framework/windows/WindowSettings.h"

namespace framework {

// Fades the window's canvas group: a close takes half of FadeDuration at once;
// an open waits half of it divided by Synchronicity, then takes the other half.
class FadeTransition final : public IWindowTransition {
public:
    explicit FadeTransition(std::shared_ptr<WindowSettings> settings);

    platform::Task<> Open(WindowData<IMediator> windowData) override;
    platform::Task<> Close(WindowData<IMediator> windowData) override;

private:
    std::shared_ptr<WindowSettings> _settings;
};

}  // namespace framework
