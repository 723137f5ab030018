#pragma once

#include <cstdint>

#include "hub/core/ITimer.h"
#include "platform/core/SystemTimer.h"

namespace hub {

// Fires on a system timer thread every given number of whole seconds, never on
// the main thread. Returned stopped.
class SystemTickTimer final : public ITimer {
public:
    explicit SystemTickTimer(std::int32_t intervalSeconds);
    ~SystemTickTimer() override;

    platform::Event<>& OnEnd() override { return _onEnd; }
    bool Running() const override { return _timer.Enabled(); }
    void Start() override { _timer.Start(); }
    void Stop() override { _timer.Stop(); }
    void Dispose() override;

    // Milliseconds, despite the name.
    std::int32_t IntervalMilliseconds() const { return _intervalSeconds; }

private:
    void Tick();

    std::int32_t _intervalSeconds;
    platform::Event<> _onEnd;
    platform::SystemTimer _timer;
};

}  // namespace hub
