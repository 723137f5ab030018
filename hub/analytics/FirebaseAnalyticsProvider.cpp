/*
 * Starts the Firebase app and turns game and ad callbacks into Firebase events. Start-up runs as a
 * coroutine that works only on its arguments, while the event methods go straight to the analytics
 * object. Game names, ad type, action and placement are accepted but not sent.
 */
#include "hub/analytics/FirebaseAnalyticsProvider.h"

#include <utility>

#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"

namespace hub {

using platform::firebase::Parameter;

FirebaseAnalyticsProvider::FirebaseAnalyticsProvider(std::shared_ptr<platform::firebase::IFirebaseApp> app,
                                                     std::shared_ptr<platform::firebase::IFirebaseAnalytics> analytics)
    : _app(std::move(app)), _analytics(std::move(analytics)) {
    _analytics->SetLogLevel(platform::firebase::LogLevel::Warning);
}

platform::Task<> FirebaseAnalyticsProvider::InitializeSdkAsync(platform::CancellationToken token) {
    // The coroutine gets its own share of the app and is static, so it does not depend on this
    // provider still existing when the dependency check finishes.
    return Initialize(_app, std::move(token));
}

platform::Task<> FirebaseAnalyticsProvider::Initialize(std::shared_ptr<platform::firebase::IFirebaseApp> app,
                                                       platform::CancellationToken token) {
    try {
        co_await app->CheckAndFixDependenciesAsync();
    } catch (const platform::OperationCanceledException&) {
        // Caught apart from the handler below, which would otherwise swallow a cancellation and
        // let start-up go on.
        throw;
    } catch (const std::exception&) {
        // The check's outcome is not looked at: the app is made all the same.
    }
    // The check takes no token, so a cancellation requested while it ran is noticed only here,
    // before the app is made.
    token.ThrowIfCancellationRequested();
    app->DefaultInstance();
    if (!platform::Application::IsEditor())
        platform::EngineLogger::Default().Log(platform::LogType::Log, "[ZirOZA] Firebase initialized!");
}

void FirebaseAnalyticsProvider::BeginOpenedGame(const std::string&, std::int64_t gameSize) {
    _analytics->LogEvent("GameLaunchStarted", {Parameter{"game_size", gameSize}});
}

void FirebaseAnalyticsProvider::OpenedGameInitialized(const std::string&, float elapsedTime) {
    _analytics->LogEvent("GameStarted", {Parameter{"elapsed_time", static_cast<double>(elapsedTime)}});
}

void FirebaseAnalyticsProvider::CloseGame(const std::string&) { _analytics->LogEvent("CloseGame", {}); }

void FirebaseAnalyticsProvider::ShowAdResult(AnalyticsAction, AdType, const std::string&, const AdInfo& adInfo) {
    // Absent texts go out as empty strings, so the event has the same six parameters whatever the
    // ad network filled in.
    _analytics->LogEvent("ad_impression", {
                                              Parameter{"ad_platform", adInfo.AdPlatform.value_or("")},
                                              Parameter{"ad_source", adInfo.NetworkName.value_or("")},
                                              Parameter{"ad_unit_name", adInfo.AdUnitIdentifier.value_or("")},
                                              Parameter{"ad_format", adInfo.AdFormat.value_or("")},
                                              Parameter{"currency", adInfo.Currency.value_or("")},
                                              Parameter{"value", adInfo.Revenue},
                                          });
}

}  // namespace hub
