/*
 * Checks the analytics stub, which turns reports into log lines and sends nothing to an SDK here.
 * One test makes twelve reports and compares the captured lines with the expected texts in the
 * same order. The other checks that the table of shown bundles is not shared between requests.
 */
#include "hub/analytics/AnalyticsStub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/log/Log.h"
#include "platform/engine/EngineLog.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using hub::AdPlace;
using hub::AdType;
using hub::AnalyticsAction;

TEST(AnalyticsStubTest, WritesOneInfoLinePerReport) {
    // Switched on first, so that the false read after construction can only come from the stub's
    // constructor.
    framework::Log::enableAnalyticsEvents = true;
    hub::AnalyticsStub stub;
    EXPECT_FALSE(framework::Log::enableAnalyticsEvents);

    // The capture starts after the stub is built, so the entries compared below come from the
    // reports alone.
    testsupport::ScopedLogCapture log;
    hub::AdInfo ad;
    ad.AdPlatform = "AdMob";
    ad.NetworkName = "Google";
    ad.Currency = "USD";
    ad.Revenue = 0.0015;
    ad.AdFormat = "Interstitial";

    stub.BeginOpenedGame("com.mossfern.tidepool", -1);
    stub.OpenedGameInitialized("com.mossfern.tidepool", 2.5f);
    stub.CloseGame("com.mossfern.tidepool");
    // The error text is passed to show that it leaves no trace in the expected line, which prints
    // the ad's fields, unset ones as empty.
    stub.ShowAdResult(AnalyticsAction::Show, AdType::Interstitial, AdPlace::SdkGame,
                      "com.mossfern.tidepool", "1.2.3", ad, hub::ErrorInfo{"ignored"});
    stub.HandleAdStartOpening(AnalyticsAction::Clicked, AdType::RewardedVideo, "AfkGlobal");
    stub.TechAnalytics("zip_save");
    stub.FpsReport(R"({"Type":0})", "com.mossfern.tidepool", "1.2.3");
    stub.PlaytimeReport("com.mossfern.tidepool", "1.2.3");
    stub.StartSessionReport();
    stub.SendInstallEvent();
    // The number is too large for 32 bits, so a narrower type on the way to the log would change
    // the printed digits.
    stub.OpenClickCrossPromo("com.mossfern.lanterns", 1234567890123, "comm_ui");
    stub.MenuShowBundle("com.mossfern.lanterns");

    // The three adjacent literals of the first ad line join into one string, which leaves twelve
    // entries for twelve calls.
    const std::vector<std::string> expected{
        "Start open game: com.mossfern.tidepool; size=-1",
        "End open game: com.mossfern.tidepool; Duration=2.5",
        "Close game: com.mossfern.tidepool",
        "Show Interstitial ad in SdkGame from com.mossfern.tidepool by AdInfo { AdPlatform = AdMob, "
        "NetworkName = Google, AdUnitIdentifier = , Placement = , Currency = USD, Revenue = 0.0015, "
        "AdFormat = Interstitial }",
        "Show RewardedVideo ad from AfkGlobal",
        "Tech stage=zip_save",
        R"(Fps report from com.mossfern.tidepool:1.2.3 as {"Type":0})",
        "Playtime Report com.mossfern.tidepool:1.2.3",
        "Start Session Report!",
        "Send Install Event!",
        "Cross Promo com.mossfern.lanterns/1234567890123 in comm_ui!",
        "Show Bundle: com.mossfern.lanterns",
    };
    const auto entries = log->Entries();
    // Stops the test on a mismatch, since the loop below would otherwise index past the end of a
    // shorter list.
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Only the end of the line is compared, as a prefix comes before the message. The leading
        // space makes sure the message starts there and is not the tail of a longer word.
        EXPECT_TRUE(entries[i].text.ends_with(" " + expected[i])) << entries[i].text;
        EXPECT_NE(entries[i].text.find("info"), std::string::npos) << entries[i].text;
        EXPECT_EQ(entries[i].type, platform::LogType::Log);
    }
}

TEST(AnalyticsStubTest, HandsOutANewEmptyTableEachTimeAndLogsNothingForIt) {
    hub::AnalyticsStub stub;
    testsupport::ScopedLogCapture log;
    const auto first = stub.GetShowBundleStatistics();
    // Counting in the first table is what makes sharing visible: if both requests returned the
    // same data, the second table would not be empty.
    first->Count("com.mossfern.tidepool");
    const auto second = stub.GetShowBundleStatistics();
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->Empty());
    EXPECT_TRUE(log->Entries().empty());
}

}  // namespace
