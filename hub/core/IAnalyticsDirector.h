#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "hub/core/AdInfo.h"
#include "hub/core/ErrorInfo.h"
#include "hub/core/AdPlace.h"
#include "hub/core/AdType.h"
#include "hub/core/AnalyticsAction.h"
#include "hub/core/ShowBundleStatistics.h"

namespace hub {

// The one entry through which the hub reports analytics. Every operation runs on
// the main thread, returns at once and reports no failure to the caller.
class IAnalyticsDirector {
public:
    virtual ~IAnalyticsDirector() = default;

    // gameSize is -1 when not known.
    virtual void BeginOpenedGame(const std::string& gameName, std::int64_t gameSize) = 0;
    virtual void OpenedGameInitialized(const std::string& gameName, float elapsedTime) = 0;
    virtual void CloseGame(const std::string& gameName) = 0;
    // `error` is carried for the callers' symmetry; no service reads it.
    virtual void ShowAdResult(AnalyticsAction action, AdType adType, AdPlace place,
                              const std::string& bundle, const std::string& version,
                              AdInfo adInfo, ErrorInfo error) = 0;
    virtual void HandleAdStartOpening(AnalyticsAction action, AdType adType,
                                      const std::string& adPlacement) = 0;
    virtual void TechAnalytics(const std::string& stage) = 0;
    virtual void FpsReport(const std::string& jsonFPSAnalyticsData, const std::string& gameBundle,
                           const std::string& version) = 0;
    virtual void PlaytimeReport(const std::string& gameBundle, const std::string& version) = 0;
    virtual void StartSessionReport() = 0;
    virtual void SendInstallEvent() = 0;
    virtual void OpenClickCrossPromo(const std::string& androidBundle, std::int64_t iosId,
                                     const std::string& place) = 0;
    virtual void MenuShowBundle(const std::string& bundle) = 0;
    // MenuShowBundle unless the table already holds the bundle in this period;
    // true when it was reported. The check and the count are one locked step,
    // since the statistics batch empties the table on its timer thread.
    virtual bool MenuShowBundleOnce(const std::string& bundle) = 0;
    // The live table of the statistics provider, not a copy: it is emptied at
    // every batch.
    virtual std::shared_ptr<ShowBundleStatistics> GetShowBundleStatistics() = 0;
};

}  // namespace hub
