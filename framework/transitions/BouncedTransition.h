#pragma once

#include <memory>

#include "framework/windows/IWindowTransition.h"
#include "framework/windows/WindowSettings.h"
#include "platform/core/Math.h"

namespace framework {

// Scales the window up from 0.3 on open (hidden until the scaling starts, after
// half the open duration divided by Synchronicity) and down to 0.3 on close,
// hiding it at the end; durations and easings from the bounce settings.
class BouncedTransition final : public IWindowTransition {
public:
    explicit BouncedTransition(std::shared_ptr<WindowSettings> settings);

    platform::Task<> Open(WindowData<IMediator> windowData) override;
    platform::Task<> Close(WindowData<IMediator> windowData) override;

private:
    platform::Vector3 _openStartedScale{0.3f, 0.3f, 0.3f};
    platform::Vector3 _closeEndScale{0.3f, 0.3f, 0.3f};
    std::shared_ptr<WindowSettings> _settings;
    float _width;
    float _height;
};

}  // namespace framework
