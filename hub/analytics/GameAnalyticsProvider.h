#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "hub/analytics/EventNamingBinder.h"
#include "hub/core/AdInfo.h"
#include "hub/core/AdPlace.h"
#include "hub/core/AdType.h"
#include "hub/core/AnalyticsAction.h"
#include "platform/sdk/gameanalytics/IGameAnalytics.h"

namespace hub {

// Reports to GameAnalytics: design events, ad events with the time an ad was on
// screen, and the install event with the install referrer. Main thread only.
class GameAnalyticsProvider {
public:
    explicit GameAnalyticsProvider(std::shared_ptr<platform::IGameAnalytics> sdk);

    void BeginOpenedGame(const std::string& gameName, std::int64_t gameSize);
    void OpenedGameInitialized(const std::string& gameName, float elapsedTime);
    void CloseGame(const std::string& gameName);
    // The duration is that of the last opening reported, whatever `adPlacement` is.
    void ShowAdResult(AnalyticsAction action, AdType adType, AdPlace adPlace, const std::string& adPlacement,
                      const AdInfo& adInfo);
    // Times every ad but banners, one placement at a time.
    void HandleAdOpening(AnalyticsAction action, AdType adType, const std::string& adPlacement);
    void TechAnalytics(const std::string& stage);
    void SendInstallEvent();

private:
    // The store's install referrer once known, else "organic".
    static std::string Referrer();

    std::shared_ptr<platform::IGameAnalytics> _sdk;
    std::optional<std::string> _currentVideoPlacement;
    EventNamingBinder _eventNaming;
};

}  // namespace hub
