#include "hub/runtime/InactivityTrackerDirector.h"

#include <utility>

#include "hub/remoteconfig/HubRemoteConfig.h"
#include "hub/remoteconfig/IRemoteConfigDirector.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

namespace hub {

namespace {

float UnscaledNow() { return static_cast<float>(platform::Time::UnscaledSeconds()); }

}  // namespace

InactivityTrackerDirector::InactivityTrackerDirector(std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector)
    : _remoteConfigDirector(std::move(remoteConfigDirector)) {}

InactivityTrackerDirector::~InactivityTrackerDirector() { StopTracking(); }

int InactivityTrackerDirector::AfkThresholdSeconds() const {
    // Before the first boot has read the remote values the built-in delay holds.
    const auto config = _remoteConfigDirector->RemoteConfig();
    return config ? config->AfkAdDelay.Value : HubRemoteConfig().AfkAdDelay.Value;
}

float InactivityTrackerDirector::InactiveTime() const { return UnscaledNow() - _lastInputTime; }

void InactivityTrackerDirector::StartTracking() {
    _lastInputTime = UnscaledNow();
    _isTracking = true;
    if (_focusSubscription == 0)
        _focusSubscription = platform::Application::FocusChanged().Add([this](bool focused) { FocusChanged(focused); });
}

void InactivityTrackerDirector::StopTracking() {
    _isTracking = false;
    if (_focusSubscription == 0) return;
    platform::Application::FocusChanged().Remove(_focusSubscription);
    _focusSubscription = 0;
}

void InactivityTrackerDirector::FocusChanged(bool focused) {
    if (focused) _lastInputTime = UnscaledNow();
}

void InactivityTrackerDirector::Tick() {
    if (!_isTracking) return;
    const float now = UnscaledNow();
    if (platform::Input::TouchCount() > 0 || platform::Input::GetMouseButton(0)) {
        if (_isAfk) {
            _isAfk = false;
            platform::EngineLogger::Default().Log(platform::LogType::Log, "[AFK] Return from AFK");
            _onReturnedFromAfk.Raise();
        }
        _lastInputTime = now;
    }
    if (now < _nextCheckTime) return;
    _nextCheckTime = now + _checkInterval;
    if (_isAfk) return;
    if (now - _lastInputTime >= static_cast<float>(AfkThresholdSeconds())) {
        _isAfk = true;
        platform::EngineLogger::Default().Log(platform::LogType::Log, "[AFK] Set AFK Mode");
        _onBecameAfk.Raise();
    }
}

}  // namespace hub
