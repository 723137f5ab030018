#include "hub/runtime/SystemTickTimer.h"

namespace hub {

SystemTickTimer::SystemTickTimer(std::int32_t intervalSeconds)
    : _intervalSeconds(intervalSeconds * 1000), _timer(_intervalSeconds) {
    _timer.SetAutoReset(true);
    _timer.Elapsed().Add([this] { Tick(); });
}

SystemTickTimer::~SystemTickTimer() { Dispose(); }

void SystemTickTimer::Dispose() { _timer.Dispose(); }

void SystemTickTimer::Tick() {
    if (_onEnd.HasHandlers()) _onEnd.Raise();
}

}  // namespace hub
