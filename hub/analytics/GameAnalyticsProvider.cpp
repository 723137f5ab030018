/*
 * Turns game and ad callbacks into GameAnalytics events. An ad's opening starts a timer keyed by
 * its placement, and the ad's result stops that timer and reports the duration, so the opening has
 * to come first. Ad and install events also carry the referrer held by PlayInstallReferrerManager
 * at that moment.
 */
#include "hub/analytics/GameAnalyticsProvider.h"

#include <utility>

#include "hub/analytics/PlayInstallReferrerManager.h"
#include "platform/core/EnumNames.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"

namespace hub {

GameAnalyticsProvider::GameAnalyticsProvider(std::shared_ptr<platform::IGameAnalytics> sdk) : _sdk(std::move(sdk)) {}

void GameAnalyticsProvider::BeginOpenedGame(const std::string& gameName, std::int64_t gameSize) {
    // A float holds whole numbers exactly only up to 16777216, so larger sizes may be rounded:
    // 16777217 is sent as 16777216.
    _sdk->NewDesignEvent("GameLaunchStarted:" + gameName, static_cast<float>(gameSize), {});
}

void GameAnalyticsProvider::OpenedGameInitialized(const std::string& gameName, float elapsedTime) {
    _sdk->NewDesignEvent("GameStarted:" + gameName, elapsedTime, {});
}

void GameAnalyticsProvider::CloseGame(const std::string& gameName) {
    _sdk->NewDesignEvent("CloseGame:" + gameName, std::nullopt, {});
}

void GameAnalyticsProvider::TechAnalytics(const std::string& stage) {
    _sdk->NewDesignEvent("tech_analytics:" + stage, std::nullopt, {});
}

void GameAnalyticsProvider::HandleAdOpening(AnalyticsAction, AdType adType, const std::string& adPlacement) {
    // Leaving before the assignment keeps a banner from replacing the placement whose timer is
    // running.
    if (adType == AdType::Banner) return;
    _currentVideoPlacement = adPlacement;
    if (!platform::Application::IsEditor()) _sdk->StartTimer(adPlacement);
}

void GameAnalyticsProvider::ShowAdResult(AnalyticsAction action, AdType adType, AdPlace adPlace,
                                         const std::string& adPlacement, const AdInfo& adInfo) {
    std::int64_t duration = 0;
    // Uses the same conditions as the start in HandleAdOpening, so no timer is stopped that was
    // never started; banners and editor runs report 0.
    if (adType != AdType::Banner && !platform::Application::IsEditor())
        duration = _sdk->StopTimer(_currentVideoPlacement.value_or(""));
    const std::string referrer = Referrer();
    // The enum numbers go to the library unchanged, so renumbering either enum changes what is
    // reported.
    _sdk->NewAdEvent(static_cast<std::uint8_t>(action), static_cast<std::uint8_t>(adType),
                     adInfo.NetworkName.value_or(""), adPlacement, duration, {{"referrer_url", referrer}});
    _sdk->NewDesignEvent("ShowAd", static_cast<float>(duration),
                         {{"referrer_url", referrer},
                          {"ad_placement", adPlacement},
                          {"ad_type", platform::ToString(adType)},
                          {"ad_place", _eventNaming[adPlace]}});
}

void GameAnalyticsProvider::SendInstallEvent() {
    const std::string referrer = Referrer();
    _sdk->NewDesignEvent("install", 1.0f, {{"referrer_url", referrer}, {"install_source", referrer}});
    platform::EngineLogger::Default().Log(platform::LogType::Log,
                                          "[GameAnalytics] Install event sent with referrer: " + referrer);
}

std::string GameAnalyticsProvider::Referrer() {
    // The manager is null until its Awake has run, and its referrer counts only once initialized.
    // Events sent before that are reported as organic.
    const auto* manager = PlayInstallReferrerManager::Instance();
    if (manager != nullptr && manager->IsInitialized() && !manager->ReferrerUrl().empty()) return manager->ReferrerUrl();
    return std::string(PlayInstallReferrerManager::Organic);
}

}  // namespace hub
