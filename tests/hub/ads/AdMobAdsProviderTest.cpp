/*
 * Checks the AdMob adapter against a simulated ad network that records each call as text and
 * answers as the test tells it to. Creating the adapter starts the consent flow, then the network,
 * then the first interstitial and rewarded loads; answers arrive as frames are stepped. Tests
 * therefore set the answers and replace the network before calling Make, step some frames, and
 * then compare recorded calls, log lines and the order in which the callbacks ran. A shown
 * full-screen ad appears as a panel that the test closes in the player's place.
 */
#include "hub/ads/AdMobAdsProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/EngineLog.h"
#include "platform/scene/Screen.h"
#include "platform/sdk/admob/SimulatedBannerView.h"
#include "platform/sdk/admob/SimulatedMobileAds.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using hub::AdInfo;
using hub::AdMobAdsProvider;
using hub::BannerPosition;
using hub::ErrorInfo;
using platform::SimulatedAnswer;
namespace admob = platform::admob;

// The names come back in the recorded calls and in the reported AdInfo, so a mixed-up unit shows
// in the comparison.
const hub::AdUnitIds Units{"inter-unit", "banner-unit", "rewarded-unit"};

admob::SimulatedAdNetworkSettings FastSettings() {
    admob::SimulatedAdNetworkSettings settings;
    settings.countdownSeconds = 1.0;
    // Micros are millionths of the currency unit: 2500 / 1,000,000 = 0.0025 EUR, the revenue the
    // tests expect in AdInfo.
    settings.revenueMicros = 2500;
    settings.currency = "EUR";
    return settings;
}

class AdMobAdsProviderTest : public ::testing::Test {
protected:
    std::unique_ptr<AdMobAdsProvider> Make(hub::AdUnitIds units = Units) {
        // One simulation fills both network parameters, so consent calls and ad calls land in the
        // same list. The adapter keeps the network it was made with; replacing the member later
        // does not reach it.
        return std::make_unique<AdMobAdsProvider>(network, network, std::move(units));
    }
    int Count(const std::string& call) const {
        int n = 0;
        // Matches the beginning of a recorded call, so "LoadInterstitial" counts loads of whatever
        // unit, while "LoadInterstitial(inter-unit)" counts that unit alone. A short name such as
        // "Show" takes in every call that begins with it.
        for (const auto& made : network->Calls()) n += made.rfind(call, 0) == 0 ? 1 : 0;
        return n;
    }
    // Lets the countdown end and the player close the panel.
    void WatchAndClose() {
        // Longer than the one-second countdown in FastSettings, since the panel refuses to close
        // before it ends.
        scope.Frames().Advance(1.5);
        ASSERT_NE(network->ShownPanel(), nullptr);
        ASSERT_TRUE(network->ShownPanel()->Close());
        // The close reaches the adapter's callbacks with the next frame.
        scope.Step();
    }

    testsupport::SceneScope scope;
    testsupport::ScopedLogCapture log;
    // Tests that need other settings assign a new network here before they call Make.
    std::shared_ptr<admob::SimulatedMobileAds> network = std::make_shared<admob::SimulatedMobileAds>(FastSettings());
};

TEST_F(AdMobAdsProviderTest, StartsTheNetworkAndKeepsBothAdsLoaded) {
    const auto ads = Make();
    scope.Step(5);
    EXPECT_TRUE(log->Contains("Adapters: GADMobileAds: Ready"));
    EXPECT_EQ(Count("SetRaiseAdEventsOnMainThread(True)"), 1);
    EXPECT_EQ(Count("LoadInterstitial(inter-unit)"), 1);
    EXPECT_EQ(Count("LoadRewarded(rewarded-unit)"), 1);
    // One interstitial and one rewarded ad; no banner exists until one is shown.
    EXPECT_EQ(network->LiveAds(), 2);
}

TEST_F(AdMobAdsProviderTest, ConsentPaths) {
    struct Case {
        const char* name;
        bool canRequestAds;
        admob::ConsentStatus statusAfterUpdate;
        SimulatedAnswer update;
        SimulatedAnswer form;
        SimulatedAnswer privacy;
        // Whether the network is initialized at the end of the flow.
        bool started;
        // Log lines that must appear; further lines are not checked.
        std::vector<std::string> lines;
    };
    // The network starts when ads are allowed already, when no consent is required, or when the
    // form completes. In "update fails" the status would permit a start, so the row shows that the
    // failed update alone holds it back. A failed consent form also prevents the start, but a
    // failed privacy form does not.
    const std::vector<Case> cases{
        {"ads allowed already", true, admob::ConsentStatus::Unknown, SimulatedAnswer::Success(),
         SimulatedAnswer::Success(), SimulatedAnswer::Success(), true, {}},
        {"consent not required", false, admob::ConsentStatus::NotRequired, SimulatedAnswer::Success(),
         SimulatedAnswer::Success(), SimulatedAnswer::Success(), true, {"UMP Update finished. Status = NotRequired"}},
        {"update fails", false, admob::ConsentStatus::NotRequired, SimulatedAnswer::Failure(1, "offline"),
         SimulatedAnswer::Success(), SimulatedAnswer::Success(), false, {"UMP update error: offline"}},
        {"form completes", false, admob::ConsentStatus::Required, SimulatedAnswer::Success(),
         SimulatedAnswer::Success(), SimulatedAnswer::Success(), true,
         {"UMP Update finished. Status = Required", "UMP Consent form complete"}},
        {"form fails", false, admob::ConsentStatus::Required, SimulatedAnswer::Success(),
         SimulatedAnswer::Failure(2, "dismissed"), SimulatedAnswer::Success(), false, {"UMP error: dismissed"}},
        {"privacy form fails", true, admob::ConsentStatus::Unknown, SimulatedAnswer::Success(),
         SimulatedAnswer::Success(), SimulatedAnswer::Failure(7, "no form"), true, {}},
        {"privacy form fails during consent", false, admob::ConsentStatus::NotRequired, SimulatedAnswer::Success(),
         SimulatedAnswer::Success(), SimulatedAnswer::Failure(7, "no form"), true,
         {"UMP privacy error: message=no form; code=7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = FastSettings();
        settings.canRequestAds = c.canRequestAds;
        settings.statusAfterUpdate = c.statusAfterUpdate;
        // A new network for each row starts with an empty call list, so the count of Initialize
        // below belongs to this row.
        network = std::make_shared<admob::SimulatedMobileAds>(settings);
        network->Answers().SetDefault("ConsentUpdate", c.update);
        network->Answers().SetDefault("ConsentForm", c.form);
        network->Answers().SetDefault("PrivacyForm", c.privacy);
        log->Clear();
        const auto ads = Make();
        scope.Step(5);
        EXPECT_EQ(Count("Initialize"), c.started ? 1 : 0);
        for (const auto& line : c.lines) EXPECT_TRUE(log->Contains(line)) << line;
    }
}

TEST_F(AdMobAdsProviderTest, OneConsentFlowAtATime) {
    auto settings = FastSettings();
    settings.canRequestAds = false;
    settings.statusAfterUpdate = admob::ConsentStatus::Required;
    network = std::make_shared<admob::SimulatedMobileAds>(settings);
    // The form's answer is delayed, which keeps the first flow open while the second Initialize
    // arrives.
    network->Answers().SetDefault("ConsentForm", SimulatedAnswer::Success(10));
    const auto ads = Make();
    ads->Initialize();
    scope.Step(20);
    // The second call joined no new flow: one update, one form and one start in all.
    EXPECT_EQ(Count("ConsentUpdate"), 1);
    EXPECT_EQ(Count("ConsentForm"), 1);
    EXPECT_EQ(Count("Initialize"), 1);
    // Once consent is given, a second start goes straight to the network and reloads.
    ads->Initialize();
    scope.Step(5);
    EXPECT_EQ(Count("Initialize"), 2);
    EXPECT_EQ(Count("LoadInterstitial"), 2);
}

TEST_F(AdMobAdsProviderTest, FailedStartLoadsNothing) {
    network->Answers().SetDefault("Initialize", SimulatedAnswer::Failure(1, "down"));
    const auto ads = Make();
    scope.Step(5);
    EXPECT_TRUE(log->Contains("Initialization failed"));
    // Loads are requested after a successful start, so a failed one leaves none.
    EXPECT_EQ(Count("LoadInterstitial"), 0);
}

TEST_F(AdMobAdsProviderTest, InterstitialShowPaysClosesAndLoadsTheNext) {
    const auto ads = Make();
    scope.Step(5);
    std::vector<std::string> events;
    AdInfo paid;
    ads->ShowInterstitial([&] { events.push_back("finish"); },
                          [&](AdInfo info) {
                              events.push_back("paid");
                              paid = info;
                          },
                          [&](ErrorInfo) { events.push_back("error"); });
    scope.Step(3);
    // Revenue is reported while the ad is still on the screen; finish has to wait until the player
    // closes it.
    EXPECT_EQ(events, std::vector<std::string>{"paid"});
    EXPECT_EQ(paid, (AdInfo{"AdMob", "Google", "inter-unit", "", "EUR", 0.0025, "Interstitial"}));
    WatchAndClose();
    EXPECT_EQ(events, (std::vector<std::string>{"paid", "finish"}));
    // The first load came with the start, the second with the close.
    EXPECT_EQ(Count("LoadInterstitial"), 2);
    scope.Step(3);
    // The shown interstitial was destroyed and its replacement loaded; together with the untouched
    // rewarded ad that makes two.
    EXPECT_EQ(network->LiveAds(), 2);
}

TEST_F(AdMobAdsProviderTest, InterstitialWithoutAReadyAdAnswersFailedAndLoadsOne) {
    // The first load fails, so no interstitial is ready when the show is requested.
    network->Answers().Push("LoadInterstitial", SimulatedAnswer::Failure(3, "No fill"));
    const auto ads = Make();
    scope.Step(5);
    EXPECT_TRUE(log->Contains("Interstitial failed to load: No fill"));
    std::vector<std::string> events;
    ads->ShowInterstitial([&] { events.push_back("finish"); }, [&](AdInfo) { events.push_back("paid"); },
                          [&](ErrorInfo error) { events.push_back("error " + error.AdLoadFailureInfo.value_or("")); });
    scope.Step(5);
    EXPECT_EQ(events, std::vector<std::string>{"error Interstitial not ready"});
    // The failed load at the start and the one requested by the unsuccessful show. The show itself
    // does not wait for the new ad.
    EXPECT_EQ(Count("LoadInterstitial"), 2);
    EXPECT_EQ(Count("Show"), 0);
}

TEST_F(AdMobAdsProviderTest, InterstitialThatFailsToShowReportsAndReloads) {
    network->Answers().Push("Show", SimulatedAnswer::Failure(4, "ad expired"));
    const auto ads = Make();
    scope.Step(5);
    std::vector<std::string> events;
    ads->ShowInterstitial([&] { events.push_back("finish"); }, [&](AdInfo) { events.push_back("paid"); },
                          [&](ErrorInfo error) { events.push_back("error " + error.AdLoadFailureInfo.value_or("")); });
    scope.Step(3);
    EXPECT_EQ(events, std::vector<std::string>{"error ad expired"});
    // An ad that could not be shown is replaced in the same way as one that was closed, and
    // neither paid nor finish is called for it.
    EXPECT_EQ(Count("LoadInterstitial"), 2);
}

TEST_F(AdMobAdsProviderTest, RewardedRunsStartedThenWatchedOnceWithTheRevenue) {
    const auto ads = Make();
    scope.Step(5);
    std::vector<std::string> events;
    std::vector<AdInfo> watched;
    ads->ShowRewardedAd([&] { events.push_back("started"); }, [&] { events.push_back("finish"); },
                        [&](AdInfo info) {
                            events.push_back("watched");
                            watched.push_back(info);
                        },
                        [&] { events.push_back("failed"); });
    WatchAndClose();
    // The reward comes before finish, so a caller can grant it before it carries on.
    EXPECT_EQ(events, (std::vector<std::string>{"started", "watched", "finish"}));
    // Stops the test before the element access below if no reward was reported.
    ASSERT_EQ(watched.size(), 1u);
    EXPECT_EQ(watched[0], (AdInfo{"AdMob", "Google", "rewarded-unit", "", "EUR", 0.0025, "Rewarded"}));
}

TEST_F(AdMobAdsProviderTest, RewardedIsNotWatchedBeforeItsCountdownEnds) {
    const auto ads = Make();
    scope.Step(5);
    std::vector<std::string> events;
    ads->ShowRewardedAd([&] { events.push_back("started"); }, [&] { events.push_back("finish"); },
                        [&](AdInfo) { events.push_back("watched"); }, [&] { events.push_back("failed"); });
    // A few frames without an added advance leave the countdown unfinished.
    scope.Step(3);
    // The panel cannot be closed before its countdown: nothing but started so far.
    EXPECT_FALSE(network->ShownPanel()->Close());
    EXPECT_EQ(events, std::vector<std::string>{"started"});
}

TEST_F(AdMobAdsProviderTest, RewardedWithoutAUnitFailsAtOnce) {
    const auto ads = Make({"inter-unit", "banner-unit", ""});
    scope.Step(5);
    std::vector<std::string> events;
    ads->ShowRewardedAd([&] { events.push_back("started"); }, [&] { events.push_back("finish"); },
                        [&](AdInfo) { events.push_back("watched"); }, [&] { events.push_back("failed"); });
    // No frame is stepped between the show and this check, so failed must be called from within
    // ShowRewardedAd.
    EXPECT_EQ(events, std::vector<std::string>{"failed"});
    EXPECT_EQ(Count("LoadRewarded"), 0);
}

TEST_F(AdMobAdsProviderTest, AnOverlappingLoadDestroysTheEarlierAd) {
    // The delay lets two loads overlap. The rewarded unit is left empty below so that LiveAds
    // counts interstitials alone.
    network->Answers().SetDefault("LoadInterstitial", SimulatedAnswer::Success(10));
    const auto ads = Make({"inter-unit", "banner-unit", ""});
    scope.Step(3);
    // A show with nothing loaded asks for a second load while the first is out.
    ads->ShowInterstitial({}, {}, {});
    scope.Step(20);
    EXPECT_EQ(Count("LoadInterstitial"), 2);
    // Both loads succeeded, but the adapter keeps one ad and must destroy the other, or it would
    // stay alive with nobody holding it.
    EXPECT_EQ(network->LiveAds(), 1);
}

TEST_F(AdMobAdsProviderTest, BannerPositionsMapToTheNetwork) {
    using P = admob::AdPosition;
    // The network has a single centre position, so all three centred values share it here; the
    // sides are told apart by coordinates when a live banner is moved. The cast numbers check the
    // fallback to the bottom.
    const std::vector<std::pair<BannerPosition, P>> table{
        {BannerPosition::TopLeft, P::TopLeft},         {BannerPosition::TopCenter, P::Top},
        {BannerPosition::TopRight, P::TopRight},       {BannerPosition::Centered, P::Center},
        {BannerPosition::CenterLeft, P::Center},       {BannerPosition::CenterRight, P::Center},
        {BannerPosition::BottomLeft, P::BottomLeft},   {BannerPosition::BottomCenter, P::Bottom},
        {BannerPosition::BottomRight, P::BottomRight}, {static_cast<BannerPosition>(9), P::Bottom},
        {static_cast<BannerPosition>(200), P::Bottom},
    };
    for (const auto& [position, expected] : table)
        EXPECT_EQ(AdMobAdsProvider::ToAdPosition(position), expected) << static_cast<int>(position);
}

TEST_F(AdMobAdsProviderTest, BannerShowsAtThePendingPositionAndReports) {
    platform::Screen::SetResolution(1080, 2400);
    auto settings = FastSettings();
    settings.bannerWidth = 960;
    settings.bannerHeight = 150;
    network = std::make_shared<admob::SimulatedMobileAds>(settings);
    const auto ads = Make();
    ads->SetBannerPosition(BannerPosition::BottomCenter);
    // With no banner yet the position is only remembered, and ShowBanner uses it when it creates
    // one.
    EXPECT_EQ(Count("CreateBanner"), 0);

    std::vector<AdInfo> paid;
    ads->ShowBanner([&](AdInfo info) { paid.push_back(info); }, {});
    // The number after the unit is the network's position value: BottomCenter maps to Bottom,
    // which is 1.
    EXPECT_EQ(Count("CreateBanner(banner-unit:1)"), 1);
    scope.Step(3);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].AdFormat, "Banner");
    EXPECT_EQ(paid[0].AdUnitIdentifier, "banner-unit");

    ads->SetBannerPosition(BannerPosition::CenterRight);
    ads->ShowBanner({}, {});
    scope.Step(3);
    // Showing again after the move creates a banner at the new position; CenterRight maps to
    // Center, which is 6.
    EXPECT_EQ(Count("CreateBanner(banner-unit:6)"), 1);
    ads->HideBanner();
    ads->ShowBanner({}, {});
    scope.Step(3);
}

TEST_F(AdMobAdsProviderTest, CustomBannerPositionIsCentredVertically) {
    platform::Screen::SetResolution(1080, 2400);
    auto settings = FastSettings();
    settings.bannerWidth = 960;
    settings.bannerHeight = 150;
    network = std::make_shared<admob::SimulatedMobileAds>(settings);
    const auto ads = Make();
    ads->ShowBanner({}, {});
    scope.Step(3);
    // The banner is live now, so the new position is applied to it at once by coordinates.
    ads->SetBannerPosition(BannerPosition::CenterRight);
    const auto banner = network->LastBanner();
    ASSERT_NE(banner, nullptr);
    // Right edge: 1080 - 960 = 120.
    EXPECT_EQ(banner->X(), 120);
    // Vertical centre: (2400 - 150) / 2 = 1125.
    EXPECT_EQ(banner->Y(), 1125);
    EXPECT_TRUE(banner->Visible());
    // The same banner object is read after each move, so the adapter must move it and not create
    // another.
    ads->SetBannerPosition(BannerPosition::CenterLeft);
    EXPECT_EQ(banner->X(), 0);
    ads->SetBannerPosition(BannerPosition::TopLeft);
    EXPECT_EQ(banner->Y(), 0);
    ads->HideBanner();
    EXPECT_FALSE(banner->Visible());
}

TEST_F(AdMobAdsProviderTest, BannerLoadFailureReachesTheErrorAction) {
    network->Answers().Push("LoadBanner", SimulatedAnswer::Failure(3, "No fill"));
    const auto ads = Make();
    std::vector<std::string> errors;
    // The paid action is left empty; a failed load must reach the error action without it.
    ads->ShowBanner({}, [&](ErrorInfo error) { errors.push_back(error.AdLoadFailureInfo.value_or("")); });
    scope.Step(3);
    EXPECT_EQ(errors, std::vector<std::string>{"No fill"});
}

TEST_F(AdMobAdsProviderTest, InspectorCloseIsLogged) {
    const auto ads = Make();
    // The failure's message must end up in the log line about the closed inspector.
    network->Answers().Push("AdInspector", SimulatedAnswer::Failure(1, "busy"));
    ads->ShowDebugger();
    scope.Step(2);
    EXPECT_TRUE(log->Contains("AdMob AdInspector closed with error: busy"));
    ads->ShowDebugger();
    scope.Step(2);
    EXPECT_TRUE(log->Contains("AdMob AdInspector closed"));
}

TEST_F(AdMobAdsProviderTest, NothingArrivesAfterTheAdapterIsGone) {
    network->Answers().SetDefault("Initialize", SimulatedAnswer::Success(5));
    auto ads = Make();
    // The adapter goes before the start is answered. The frames below let that answer arrive, and
    // it must neither request a load nor touch the destroyed adapter.
    ads.reset();
    scope.Step(10);
    EXPECT_EQ(Count("LoadInterstitial"), 0);
}

}  // namespace
