#pragma once

#include <memory>
#include <optional>

#include "hub/ads/AdViewSettings.h"
#include "hub/core/ISessionDirector.h"
#include "hub/remoteconfig/IRemoteConfigDirector.h"

namespace hub {

// The break clock of the ads: after every ad (asked for, closed, paid, failed)
// no other may be shown for the current delay. Times are the frame loop's
// unscaled seconds.
class TimeControlledAd {
public:
    TimeControlledAd(std::shared_ptr<ISessionDirector> sessionDirector,
                     std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector);

    int GetAdDelay();
    float AdDelay() { return static_cast<float>(GetAdDelay()); }
    bool IsBreakTime();
    bool ViewDenied() { return IsBreakTime(); }
    float Left2Access();
    float GetAdFreeTime() const;
    void MarkViewAd();
    void SnapshotView();
    int CountViews() const { return _countViews; }

private:
    static float Now();
    const AdViewSettings& Settings();

    std::shared_ptr<ISessionDirector> _sessionDirector;
    std::shared_ptr<IRemoteConfigDirector> _remoteConfigDirector;
    // Kept for the run once the remote values exist; the defaults stand in until then.
    std::optional<AdViewSettings> _settings;
    AdViewSettings _defaults;
    float _lastViewTime;
    int _countViews = 0;
};

}  // namespace hub
