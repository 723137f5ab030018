/*
 * Passes each report straight on to the providers that take it, without queueing or changing it.
 * Opening a game reaches Firebase, GameAnalytics and the hub's statistics, while loading times and
 * closing go to the first two. Technical stages, ad openings and the install event go to
 * GameAnalytics alone, and FPS, playtime, session and menu reports to the statistics alone. Ad
 * results are the one case with a choice: the place decides whether they go out, the action
 * whether AppsFlyer hears of them.
 */
#include "hub/analytics/AnalyticsDirector.h"

#include <utility>

#include "framework/log/Log.h"
#include "platform/core/EnumNames.h"

namespace hub {

AnalyticsDirector::AnalyticsDirector(std::shared_ptr<ITimerFactory> timerFactory,
                                     std::shared_ptr<IAuthDirector> authDirector,
                                     std::shared_ptr<AppsFlyerAnalyticsProvider> appsFlyer,
                                     std::shared_ptr<ISessionDirector> sessionDirector,
                                     std::shared_ptr<platform::IGameAnalytics> gameAnalytics,
                                     std::shared_ptr<platform::firebase::IFirebaseApp> firebaseApp,
                                     std::shared_ptr<platform::firebase::IFirebaseAnalytics> firebaseAnalytics)
    : _appsFlyer(std::move(appsFlyer)) {
    // These three providers belong to the director, while the AppsFlyer one is shared with its
    // other holders. Each parameter is moved on once, so none may be read after its line.
    _firebase = std::make_unique<FirebaseAnalyticsProvider>(std::move(firebaseApp), std::move(firebaseAnalytics));
    _gameAnalytics = std::make_unique<GameAnalyticsProvider>(std::move(gameAnalytics));
    _quorvaneAnalytics = std::make_unique<QuorvaneAnalyticsProvider>(std::move(timerFactory), std::move(authDirector),
                                                                     std::move(sessionDirector));
}

// After an explicit Dispose this runs it again, so the statistics provider gets the call twice.
AnalyticsDirector::~AnalyticsDirector() { Dispose(); }

void AnalyticsDirector::Dispose() { _quorvaneAnalytics->Dispose(); }

void AnalyticsDirector::BeginOpenedGame(const std::string& gameName, std::int64_t gameSize) {
    _firebase->BeginOpenedGame(gameName, gameSize);
    _gameAnalytics->BeginOpenedGame(gameName, gameSize);
    // The statistics take the name but not the size.
    _quorvaneAnalytics->LogOpenGame(gameName);
}

void AnalyticsDirector::OpenedGameInitialized(const std::string& gameName, float elapsedTime) {
    _firebase->OpenedGameInitialized(gameName, elapsedTime);
    _gameAnalytics->OpenedGameInitialized(gameName, elapsedTime);
}

void AnalyticsDirector::CloseGame(const std::string& gameName) {
    _firebase->CloseGame(gameName);
    _gameAnalytics->CloseGame(gameName);
}

void AnalyticsDirector::ShowAdResult(AnalyticsAction action, AdType adType, AdPlace place, const std::string& bundle,
                                     const std::string& version, AdInfo adInfo, ErrorInfo) {
    if (place == AdPlace::Unknown) {
        framework::Log::Warning("Ad result without a place not reported: " + platform::ToString(action) + " " +
                                platform::ToString(adType) + " from " + bundle);
        return;
    }
    // Neither call takes the error, and LogAD is not told the action: it runs for every result
    // that has a place.
    _gameAnalytics->ShowAdResult(action, adType, place, bundle, adInfo);
    _quorvaneAnalytics->LogAD(adType, place, adInfo, bundle, version);
    // Revenue is tied to the Show action, so other actions reported for the same ad add nothing.
    // An ad with revenue 0.02 reported once as Show gives one revenue event of 0.02.
    if (action == AnalyticsAction::Show) _appsFlyer->LoadAdRevenuePaid(adInfo);
}

void AnalyticsDirector::HandleAdStartOpening(AnalyticsAction action, AdType adType, const std::string& adPlacement) {
    _gameAnalytics->HandleAdOpening(action, adType, adPlacement);
}

void AnalyticsDirector::TechAnalytics(const std::string& stage) { _gameAnalytics->TechAnalytics(stage); }

void AnalyticsDirector::FpsReport(const std::string& jsonFPSAnalyticsData, const std::string& gameBundle,
                                  const std::string& version) {
    _quorvaneAnalytics->LogFPS(jsonFPSAnalyticsData, gameBundle, version);
}

void AnalyticsDirector::PlaytimeReport(const std::string& gameBundle, const std::string& version) {
    _quorvaneAnalytics->LogPlaytimeReport(gameBundle, version);
}

void AnalyticsDirector::StartSessionReport() { _quorvaneAnalytics->LogStartSession(); }

void AnalyticsDirector::SendInstallEvent() { _gameAnalytics->SendInstallEvent(); }

// Both store ids are handed over, though the provider opens the store by the Android bundle.
void AnalyticsDirector::OpenClickCrossPromo(const std::string& androidBundle, std::int64_t iosId,
                                            const std::string& place) {
    _appsFlyer->ClickCrossPromo(androidBundle, iosId, place);
}

void AnalyticsDirector::MenuShowBundle(const std::string& bundle) { _quorvaneAnalytics->LogMenuShowBundle(bundle); }

// The answer comes from the statistics provider; the director keeps no record of bundles itself.
bool AnalyticsDirector::MenuShowBundleOnce(const std::string& bundle) {
    return _quorvaneAnalytics->LogMenuShowBundleOnce(bundle);
}

std::shared_ptr<ShowBundleStatistics> AnalyticsDirector::GetShowBundleStatistics() {
    return _quorvaneAnalytics->GetShowBundleStatistics();
}

}  // namespace hub
