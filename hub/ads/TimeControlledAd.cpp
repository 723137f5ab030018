/*
 * Measures the time since the last ad event against a delay that depends on the session and on the
 * views so far. Construction counts as an event, so the first ad waits too. SnapshotView only
 * restarts the clock, while MarkViewAd also counts a view and so moves later delays to the regular
 * value.
 */
#include "hub/ads/TimeControlledAd.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Time.h"

namespace hub {

TimeControlledAd::TimeControlledAd(std::shared_ptr<ISessionDirector> sessionDirector,
                                   std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector)
    : _sessionDirector(std::move(sessionDirector)),
      _remoteConfigDirector(std::move(remoteConfigDirector)),
      _lastViewTime(Now()) {}

float TimeControlledAd::Now() { return static_cast<float>(platform::Time::UnscaledSeconds()); }

const AdViewSettings& TimeControlledAd::Settings() {
    if (_settings) return *_settings;
    const auto config = _remoteConfigDirector ? _remoteConfigDirector->RemoteConfig() : nullptr;
    if (!config) return _defaults;
    // Filled by position, so the order must match the fields of AdViewSettings.
    _settings = AdViewSettings{config->AdDelay.Value, config->FirstAdDelay.Value, config->AnyAdDelay.Value};
    return *_settings;
}

int TimeControlledAd::GetAdDelay() {
    const AdViewSettings& settings = Settings();
    if (_countViews > 0) return settings.AdDelaySec;
    return _sessionDirector->IsFirst() ? settings.FirstSessionAdDelaySec : settings.AnySessionFirstAdDelaySec;
}

bool TimeControlledAd::IsBreakTime() { return Now() - _lastViewTime < static_cast<float>(GetAdDelay()); }

// Last event at 100 s with a delay of 60: at 130 s this gives 30, at 170 s the -10 is clamped to
// 0. IsBreakTime ends at exactly 160 s.
float TimeControlledAd::Left2Access() {
    const float left = _lastViewTime + static_cast<float>(GetAdDelay()) - Now();
    return std::clamp(left, 0.0f, std::numeric_limits<float>::max());
}

float TimeControlledAd::GetAdFreeTime() const { return Now() - _lastViewTime; }

void TimeControlledAd::MarkViewAd() {
    ++_countViews;
    _lastViewTime = Now();
}

void TimeControlledAd::SnapshotView() { _lastViewTime = Now(); }

}  // namespace hub
