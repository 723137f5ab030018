#pragma once

#include <memory>

#include "hub/core/IAfkDirector.h"
#include "hub/remoteconfig/IRemoteConfigDirector.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "platform/di/ITickable.h"

namespace hub {

// Tells, from touches, the primary mouse button and focus regains, whether the
// player is idle. Entering the idle state happens at a once-a-second check,
// leaving it in the first frame with input. Ticked by the scene's container;
// main thread only.
class InactivityTrackerDirector final : public IAfkDirector, public platform::ITickable {
public:
    using Inject = platform::Deps<IRemoteConfigDirector>;
    using Interfaces = platform::Implements<IAfkDirector, platform::ITickable>;

    explicit InactivityTrackerDirector(std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector);
    ~InactivityTrackerDirector() override;
    InactivityTrackerDirector(const InactivityTrackerDirector&) = delete;
    InactivityTrackerDirector& operator=(const InactivityTrackerDirector&) = delete;

    platform::Event<>& OnBecameAfk() override { return _onBecameAfk; }
    platform::Event<>& OnReturnedFromAfk() override { return _onReturnedFromAfk; }
    bool IsAfk() const override { return _isAfk; }
    int AfkThresholdSeconds() const override;
    float InactiveTime() const override;
    void StartTracking() override;
    void StopTracking() override;

    void Tick() override;

private:
    void FocusChanged(bool focused);

    std::shared_ptr<IRemoteConfigDirector> _remoteConfigDirector;
    platform::Event<> _onBecameAfk;
    platform::Event<> _onReturnedFromAfk;
    bool _isAfk = false;
    float _lastInputTime = 0.0f;
    bool _isTracking = false;
    float _checkInterval = 1.0f;
    float _nextCheckTime = 0.0f;
    platform::Subscription _focusSubscription = 0;
};

}  // namespace hub
