#pragma once

#include "hub/core/IAnalyticsDirector.h"

namespace hub {

// The analytics of the reduced composition: reports nothing, writes one info
// line per report instead. Switches the log's analytics-event lines off.
class AnalyticsStub final : public IAnalyticsDirector {
public:
    AnalyticsStub();

    void BeginOpenedGame(const std::string& gameName, std::int64_t gameSize) override;
    void OpenedGameInitialized(const std::string& gameName, float elapsedTime) override;
    void CloseGame(const std::string& gameName) override;
    void ShowAdResult(AnalyticsAction action, AdType adType, AdPlace place,
                      const std::string& bundle, const std::string& version, AdInfo adInfo,
                      ErrorInfo error) override;
    void HandleAdStartOpening(AnalyticsAction action, AdType adType,
                              const std::string& adPlacement) override;
    void TechAnalytics(const std::string& stage) override;
    void FpsReport(const std::string& jsonFPSAnalyticsData, const std::string& gameBundle,
                   const std::string& version) override;
    void PlaytimeReport(const std::string& gameBundle, const std::string& version) override;
    void StartSessionReport() override;
    void SendInstallEvent() override;
    void OpenClickCrossPromo(const std::string& androidBundle, std::int64_t iosId,
                             const std::string& place) override;
    void MenuShowBundle(const std::string& bundle) override;
    // Keeps no table: every call reports.
    bool MenuShowBundleOnce(const std::string& bundle) override;
    // A new empty table at every call.
    std::shared_ptr<ShowBundleStatistics> GetShowBundleStatistics() override;
};

}  // namespace hub
