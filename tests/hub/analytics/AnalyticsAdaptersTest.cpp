/*
 * Feeds ad, game and store reports to three analytics adapters and compares what they hand to
 * simulated SDKs. The simulations keep a running record of calls and events, so a test makes its
 * provider calls first and then compares the record as a whole, order included. A frame driver
 * takes the place of the engine's clock, so durations come from advancing it and not from waiting.
 * The AppsFlyer tests also depend on the process-wide current settings, which their fixture sets
 * and resets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hub/analytics/AppsFlyerAnalyticsProvider.h"
#include "hub/analytics/FirebaseAnalyticsProvider.h"
#include "hub/analytics/GameAnalyticsProvider.h"
#include "hub/core/HubSettings.h"
#include "platform/engine/FrameDriver.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/appsflyer/SimulatedAppsFlyer.h"
#include "platform/sdk/firebase/SimulatedFirebaseAnalytics.h"
#include "platform/sdk/firebase/SimulatedFirebaseApp.h"
#include "platform/sdk/gameanalytics/SimulatedGameAnalytics.h"
#include "tests/hub/analytics/AnalyticsFakes.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using hub::AdInfo;
using hub::AdPlace;
using hub::AdType;
using hub::AnalyticsAction;
using platform::GameAnalyticsFields;
using Calls = std::vector<std::string>;

// GoogleTest builds the fixture anew for each test, so the SDK's record starts empty. The driver
// is declared first so that it exists before the SDK and the provider are built and outlives both.
class GameAnalyticsProviderTest : public ::testing::Test {
protected:
    platform::FrameDriver frames;
    std::shared_ptr<platform::SimulatedGameAnalytics> sdk = std::make_shared<platform::SimulatedGameAnalytics>();
    hub::GameAnalyticsProvider provider{sdk};
};

// The timer to stop is named by the last opening, not by the bundle of the result: the result is
// for com.hub, yet it stops com.second, and com.first is never stopped.
TEST_F(GameAnalyticsProviderTest, AnAdResultCarriesTheTimeSinceTheLastOpeningAndItsFields) {
    AdInfo ad;
    ad.NetworkName = "AdMob";
    provider.HandleAdOpening(AnalyticsAction::Clicked, AdType::Interstitial, "com.first");
    provider.HandleAdOpening(AnalyticsAction::Clicked, AdType::Interstitial, "com.second");  // overwrites
    // Three seconds of frame time come back as a duration of about 3000, so the ad event counts in
    // milliseconds.
    frames.Advance(3.0);
    provider.ShowAdResult(AnalyticsAction::Show, AdType::Interstitial, AdPlace::Menu, "com.hub", ad);
    EXPECT_EQ(sdk->Calls(), (Calls{"StartTimer:com.first", "StartTimer:com.second", "StopTimer:com.second",
                                   "NewAdEvent:com.hub", "NewDesignEvent:ShowAd"}));
    const auto events = sdk->Events();
    ASSERT_EQ(events.size(), 2u);
    // The SDK's fields are compared as plain numbers, so a change in how Show and Interstitial are
    // mapped fails here.
    EXPECT_EQ(events[0].adAction, 2);
    EXPECT_EQ(events[0].adType, 4);
    EXPECT_EQ(events[0].adSdkName, "AdMob");
    EXPECT_NEAR(static_cast<double>(events[0].duration), 3000.0, 20.0);
    EXPECT_EQ(events[0].customFields, (GameAnalyticsFields{{"referrer_url", std::string("organic")}}));
    // The design event repeats the ad event's duration as a float. Comparing it with the recorded
    // duration, not with 3000, keeps this check exact in spite of the tolerance above.
    EXPECT_EQ(events[1].value, static_cast<float>(events[0].duration));
    // Two similar keys differ in source: ad_placement takes the bundle passed to ShowAdResult,
    // while ad_place takes the AdPlace value, here Menu written as MENU.
    EXPECT_EQ(events[1].customFields, (GameAnalyticsFields{{"referrer_url", std::string("organic")},
                                                           {"ad_placement", std::string("com.hub")},
                                                           {"ad_type", std::string("Interstitial")},
                                                           {"ad_place", std::string("MENU")}}));
}

// The first two expected calls belong to the banner, whose opening and result touch no timer. The
// last three belong to the rewarded video: with no opening remembered, it still asks to stop a
// timer, but under an empty name, and the duration stays 0.
TEST_F(GameAnalyticsProviderTest, BannersAreNotTimedAndAResultWithoutOpeningStopsNoKnownTimer) {
    provider.HandleAdOpening(AnalyticsAction::Clicked, AdType::Banner, "com.game");
    provider.ShowAdResult(AnalyticsAction::Show, AdType::Banner, AdPlace::SdkGame, "com.game", AdInfo{});
    provider.ShowAdResult(AnalyticsAction::FailedShow, AdType::RewardedVideo, AdPlace::SdkGame, "com.game", AdInfo{});
    EXPECT_EQ(sdk->Calls(), (Calls{"NewAdEvent:com.game", "NewDesignEvent:ShowAd", "StopTimer:", "NewAdEvent:com.game",
                                   "NewDesignEvent:ShowAd"}));
    for (const auto& event : sdk->Events()) EXPECT_EQ(event.duration, 0) << event.eventId;
}

TEST_F(GameAnalyticsProviderTest, TheInstallEventGoesOutWithTheReferrerAndALogLine) {
    testsupport::ScopedLogCapture log;
    // The size of -1 is passed on unchanged as the event's value. This event comes first in the
    // record, which is why the install event is looked up at index 1.
    provider.BeginOpenedGame("com.g", -1);
    provider.SendInstallEvent();
    const auto events = sdk->Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].value, -1.0f);
    EXPECT_EQ(events[1].eventId, "install");
    EXPECT_EQ(events[1].value, 1.0f);
    EXPECT_EQ(events[1].customFields, (GameAnalyticsFields{{"referrer_url", std::string("organic")},
                                                           {"install_source", std::string("organic")}}));
    EXPECT_EQ(log->Lines(), (Calls{"[GameAnalytics] Install event sent with referrer: organic"}));
}

// A failed dependency check does not stop the start: the default instance is created and the
// success line logged just as after a good check. Cancelling is the one case here that ends with
// neither.
TEST(FirebaseAnalyticsProviderTest, StartsTheLibraryWhateverItsCheckFoundUnlessCancelled) {
    platform::FrameDriver frames;
    testsupport::ScopedLogCapture log;
    struct Case {
        const char* name;
        platform::SimulatedAnswer check;
        bool cancel;
        bool created;
    };
    for (const Case& c : {Case{"available", platform::SimulatedAnswer::Success(), false, true},
                          Case{"missing", platform::SimulatedAnswer::Failure(3, "missing"), false, true},
                          Case{"cancelled meanwhile", platform::SimulatedAnswer::Success(2), true, false}}) {
        SCOPED_TRACE(c.name);
        // One capture serves all the cases. Without clearing it, the line logged by an earlier
        // case would still be found in the cancelled one, where it must be absent.
        log->Clear();
        auto app = std::make_shared<platform::firebase::SimulatedFirebaseApp>();
        auto analytics = std::make_shared<platform::firebase::SimulatedFirebaseAnalytics>();
        hub::FirebaseAnalyticsProvider provider(app, analytics);
        // The level is read before InitializeSdkAsync, so the constructor itself has to set it.
        EXPECT_EQ(analytics->Level(), platform::firebase::LogLevel::Warning);
        // The answer is queued before the start, so that it is in place when the provider asks for
        // the check.
        app->Answers().Push("CheckAndFixDependencies", c.check);
        platform::CancellationTokenSource source;
        auto start = provider.InitializeSdkAsync(source.Token());
        // The cancel arrives after the start has returned but before a frame is stepped, so it
        // meets a check that is still under way.
        if (c.cancel) source.Cancel();
        frames.Step(5);
        // A cancelled task counts as completed too, so this holds for all three cases and
        // IsCanceled tells them apart.
        ASSERT_TRUE(start.IsCompleted());
        EXPECT_EQ(start.IsCanceled(), c.cancel);
        EXPECT_EQ(app->HasDefaultInstance(), c.created);
        EXPECT_EQ(log->Contains("[ZirOZA] Firebase initialized!"), c.created);
    }
}

// The size is sent as a 64-bit integer and the elapsed time as a double. The float 1.5 converts to
// double exactly, so plain equality works; a value such as 0.1f would not equal 0.1. The bundle
// name appears in none of the three events.
TEST(FirebaseAnalyticsProviderTest, GameEventsCarryTheirOneParameter) {
    auto analytics = std::make_shared<platform::firebase::SimulatedFirebaseAnalytics>();
    hub::FirebaseAnalyticsProvider provider(std::make_shared<platform::firebase::SimulatedFirebaseApp>(), analytics);
    provider.BeginOpenedGame("com.g", -1);
    provider.OpenedGameInitialized("com.g", 1.5f);
    provider.CloseGame("com.g");
    using platform::firebase::LoggedEvent;
    using platform::firebase::Parameter;
    EXPECT_EQ(analytics->Events(),
              (std::vector<LoggedEvent>{{"GameLaunchStarted", {Parameter{"game_size", std::int64_t{-1}}}},
                                        {"GameStarted", {Parameter{"elapsed_time", 1.5}}},
                                        {"CloseGame", {}}}));
}

class AppsFlyerAnalyticsProviderTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the provider already exists when the
    // settings become current. It must therefore read the key when the SDK is started, not in its
    // constructor.
    AppsFlyerAnalyticsProviderTest() {
        hub::HubSettings settings;
        settings.SetAppsFlyerDevKey("Qm7xTb2LwN9cVd4RkZp8Ha");
        hub::HubSettings::SetCurrent(settings);
    }
    // The settings are shared by the whole process, so they are reset to keep this key out of
    // later tests.
    ~AppsFlyerAnalyticsProviderTest() override { hub::HubSettings::ResetCurrent(); }

    platform::FrameDriver frames;
    std::shared_ptr<platform::appsflyer::SimulatedAppsFlyer> sdk =
        std::make_shared<platform::appsflyer::SimulatedAppsFlyer>();
    hub::AppsFlyerAnalyticsProvider provider{std::make_shared<analyticstest::FakeAds>(), sdk};
};

// A second start calls the SDK again but keeps the receiver of the first. Both starts complete
// without a single frame being stepped.
TEST_F(AppsFlyerAnalyticsProviderTest, StartingCompletesAtOnceWithOneReceiverPerRun) {
    // This click comes before the start on purpose: the store opens, but the call is recorded with
    // no receiver. The same click after the start carries one.
    provider.ClickCrossPromo("com.other", 99, "comm_ui");
    EXPECT_TRUE(provider.InitializeSdkAsync({}).IsCompletedSuccessfully());
    const auto receiver = hub::AppsFlyerAnalyticsProvider::GetBehaviourReceiver();
    EXPECT_TRUE(provider.InitializeSdkAsync({}).IsCompletedSuccessfully());
    EXPECT_EQ(hub::AppsFlyerAnalyticsProvider::GetBehaviourReceiver(), receiver);
    EXPECT_EQ(receiver->Object().Name(), "AppsFlyerAnalyticsProvider");
    provider.ClickCrossPromo("com.other", 99, "comm_ui");
    // The call record shows just the key's length, so the key itself has to be compared
    // separately.
    EXPECT_EQ(sdk->DevKey(), "Qm7xTb2LwN9cVd4RkZp8Ha");
    EXPECT_EQ(sdk->Calls(), (Calls{"attributeAndOpenStore(com.other, com.brindlecove.hub, {af_sub1=comm_ui}, no receiver)",
                                   "initSDK(key of 22 characters, null, receiver)", "setIsDebug(False)", "startSDK",
                                   "initSDK(key of 22 characters, null, receiver)", "setIsDebug(False)", "startSDK",
                                   "attributeAndOpenStore(com.other, com.brindlecove.hub, {af_sub1=comm_ui}, receiver)"}));
    EXPECT_EQ(sdk->StoreOpenings().size(), 2u);
    frames.Step(3);  // the callbacks reach the receiver, which does nothing
}

// The ad's format goes out as ad_type and its unit identifier as ad_unit. Placement is left unset
// here, and its key is still sent, with an empty value.
TEST_F(AppsFlyerAnalyticsProviderTest, AdRevenueNamesTheNetworksAndTheAdsRecord) {
    AdInfo ad;
    ad.NetworkName = "AdMob";
    ad.Currency = "EUR";
    ad.Revenue = 0.25;
    ad.AdUnitIdentifier = "ca-unit";
    ad.AdFormat = "REWARDED";
    provider.LoadAdRevenuePaid(ad);
    EXPECT_EQ(sdk->Calls(), (Calls{"logAdRevenue(AdMob, 1, EUR, 0.25, {ad_type=REWARDED, ad_unit=ca-unit, placement=})"}));
}

}  // namespace
