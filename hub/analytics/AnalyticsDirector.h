#pragma once

#include <memory>

#include "hub/accounts/IAuthDirector.h"
#include "hub/analytics/AppsFlyerAnalyticsProvider.h"
#include "hub/analytics/FirebaseAnalyticsProvider.h"
#include "hub/analytics/GameAnalyticsProvider.h"
#include "hub/analytics/QuorvaneAnalyticsProvider.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/core/ISessionDirector.h"
#include "hub/core/ITimerFactory.h"
#include "platform/core/IDisposable.h"
#include "platform/di/Deps.h"
#include "platform/sdk/firebase/IFirebaseAnalytics.h"
#include "platform/sdk/firebase/IFirebaseApp.h"
#include "platform/sdk/gameanalytics/IGameAnalytics.h"

namespace hub {

// Hands each analytics report to the services that take it: GameAnalytics,
// Firebase Analytics, AppsFlyer and the hub's own statistics, which start
// batching when the director is made. Main thread only.
class AnalyticsDirector final : public IAnalyticsDirector, public platform::IDisposable {
public:
    // The timer factory comes first, as an extra argument.
    using Inject = platform::Deps<IAuthDirector, AppsFlyerAnalyticsProvider, ISessionDirector, platform::IGameAnalytics,
                                  platform::firebase::IFirebaseApp, platform::firebase::IFirebaseAnalytics>;

    AnalyticsDirector(std::shared_ptr<ITimerFactory> timerFactory, std::shared_ptr<IAuthDirector> authDirector,
                      std::shared_ptr<AppsFlyerAnalyticsProvider> appsFlyer,
                      std::shared_ptr<ISessionDirector> sessionDirector,
                      std::shared_ptr<platform::IGameAnalytics> gameAnalytics,
                      std::shared_ptr<platform::firebase::IFirebaseApp> firebaseApp,
                      std::shared_ptr<platform::firebase::IFirebaseAnalytics> firebaseAnalytics);
    ~AnalyticsDirector() override;

    void BeginOpenedGame(const std::string& gameName, std::int64_t gameSize) override;
    void OpenedGameInitialized(const std::string& gameName, float elapsedTime) override;
    void CloseGame(const std::string& gameName) override;
    // A report without a place (Unknown) has no wire name: it is logged as a
    // warning and goes nowhere.
    void ShowAdResult(AnalyticsAction action, AdType adType, AdPlace place, const std::string& bundle,
                      const std::string& version, AdInfo adInfo, ErrorInfo error) override;
    void HandleAdStartOpening(AnalyticsAction action, AdType adType, const std::string& adPlacement) override;
    void TechAnalytics(const std::string& stage) override;
    void FpsReport(const std::string& jsonFPSAnalyticsData, const std::string& gameBundle,
                   const std::string& version) override;
    void PlaytimeReport(const std::string& gameBundle, const std::string& version) override;
    void StartSessionReport() override;
    void SendInstallEvent() override;
    void OpenClickCrossPromo(const std::string& androidBundle, std::int64_t iosId, const std::string& place) override;
    void MenuShowBundle(const std::string& bundle) override;
    bool MenuShowBundleOnce(const std::string& bundle) override;
    std::shared_ptr<ShowBundleStatistics> GetShowBundleStatistics() override;

    // Stops the statistics batching.
    void Dispose() override;

private:
    std::unique_ptr<FirebaseAnalyticsProvider> _firebase;
    std::unique_ptr<GameAnalyticsProvider> _gameAnalytics;
    std::unique_ptr<QuorvaneAnalyticsProvider> _quorvaneAnalytics;
    std::shared_ptr<AppsFlyerAnalyticsProvider> _appsFlyer;
};

}  // namespace hub
