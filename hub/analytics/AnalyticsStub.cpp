/*
 * Turns every report into a line of text in the log and sends nothing on. It keeps no state
 * between calls; the one lasting effect is the log switch set by the constructor. The two calls
 * that return something give fixed answers, so callers run as they would with real analytics.
 */
#include "hub/analytics/AnalyticsStub.h"

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "platform/core/DotNetText.h"

namespace hub {

using framework::Log;

// The switch belongs to the log, not to this object: it stays off after the stub is gone, since
// nothing here turns it back on.
AnalyticsStub::AnalyticsStub() { Log::enableAnalyticsEvents = false; }

void AnalyticsStub::BeginOpenedGame(const std::string& gameName, std::int64_t gameSize) {
    Log::Info(fmt::format("Start open game: {}; size={}", gameName, gameSize));
}

void AnalyticsStub::OpenedGameInitialized(const std::string& gameName, float elapsedTime) {
    Log::Info(fmt::format("End open game: {}; Duration={}", gameName,
                          platform::FloatText(elapsedTime)));
}

void AnalyticsStub::CloseGame(const std::string& gameName) { Log::Info("Close game: " + gameName); }

// The action, version and error are not written, so the line reads the same for every action.
// Results with an Unknown place are logged too.
void AnalyticsStub::ShowAdResult(AnalyticsAction, AdType adType, AdPlace place,
                                 const std::string& bundle, const std::string&, AdInfo adInfo,
                                 ErrorInfo) {
    Log::Info(fmt::format("Show {} ad in {} from {} by {}", platform::ToString(adType),
                          platform::ToString(place), bundle, ToString(adInfo)));
}

void AnalyticsStub::HandleAdStartOpening(AnalyticsAction, AdType adType,
                                         const std::string& adPlacement) {
    Log::Info(fmt::format("Show {} ad from {}", platform::ToString(adType), adPlacement));
}

void AnalyticsStub::TechAnalytics(const std::string& stage) { Log::Info("Tech stage=" + stage); }

void AnalyticsStub::FpsReport(const std::string& jsonFPSAnalyticsData,
                              const std::string& gameBundle, const std::string& version) {
    // Bundle com.game at version 1.2 gives "Fps report from com.game:1.2 as " followed by the JSON
    // unchanged.
    Log::Info("Fps report from " + gameBundle + ":" + version + " as " + jsonFPSAnalyticsData);
}

void AnalyticsStub::PlaytimeReport(const std::string& gameBundle, const std::string& version) {
    Log::Info("Playtime Report " + gameBundle + ":" + version);
}

void AnalyticsStub::StartSessionReport() { Log::Info("Start Session Report!"); }

void AnalyticsStub::SendInstallEvent() { Log::Info("Send Install Event!"); }

void AnalyticsStub::OpenClickCrossPromo(const std::string& androidBundle, std::int64_t iosId,
                                        const std::string& place) {
    Log::Info(fmt::format("Cross Promo {}/{} in {}!", androidBundle, iosId, place));
}

void AnalyticsStub::MenuShowBundle(const std::string& bundle) { Log::Info("Show Bundle: " + bundle); }

bool AnalyticsStub::MenuShowBundleOnce(const std::string& bundle) {
    MenuShowBundle(bundle);
    // True on repeated calls too, as no earlier call is remembered.
    return true;
}

std::shared_ptr<ShowBundleStatistics> AnalyticsStub::GetShowBundleStatistics() {
    // Never null, so a caller can read the table without a check.
    return std::make_shared<ShowBundleStatistics>();
}

}  // namespace hub
