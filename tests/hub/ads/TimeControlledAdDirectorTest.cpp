#include "hub/ads/TimeControlledAdDirector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/EngineLog.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "tests/hub/ads/AdsFakes.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using adstest::FakeRemoteConfig;
using adstest::FakeSession;
using adstest::RecordingAdsProvider;
using hub::AdInfo;
using hub::ErrorInfo;
using hub::InterstitialGate;
using hub::TimeControlledAdDirector;

struct GateInputs {
    bool paidReferrer = false;
    std::optional<std::string> url;
    bool olderThanAnHour = false;
};

InterstitialGate GateOf(GateInputs inputs) {
    return InterstitialGate{[inputs] { return inputs.paidReferrer; }, [inputs] { return inputs.url; },
                            [inputs] { return inputs.olderThanAnHour; }};
}

class TimeControlledAdDirectorTest : public ::testing::Test {
protected:
    void Publish(int adDelay, int firstDelay, int anyDelay, bool adEnabled = true) {
        auto values = std::make_shared<hub::HubRemoteConfig>();
        values->AdDelay.Value = adDelay;
        values->FirstAdDelay.Value = firstDelay;
        values->AnyAdDelay.Value = anyDelay;
        values->IsAdEnabled.Value = adEnabled;
        remote->values = values;
    }
    std::unique_ptr<TimeControlledAdDirector> Make(GateInputs gate = {false, std::nullopt, true}) {
        return std::make_unique<TimeControlledAdDirector>(provider, GateOf(gate), remote, session);
    }
    // An interstitial asked for with the remote values marked ready; what the caller saw.
    std::vector<std::string> Interstitial(TimeControlledAdDirector& director) {
        auto seen = std::make_shared<std::vector<std::string>>();
        director.ShowInterstitial([seen](AdInfo) { seen->push_back("paid"); },
                                  [seen](ErrorInfo error) { seen->push_back(error.AdLoadFailureInfo.value_or("")); });
        scope.Step();
        return *seen;
    }
    int Shows() const {
        int n = 0;
        for (const auto& call : provider->calls) n += call == "ShowInterstitial";
        return n;
    }

    testsupport::SceneScope scope;
    testsupport::ScopedLogCapture log;
    std::shared_ptr<RecordingAdsProvider> provider = std::make_shared<RecordingAdsProvider>();
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    std::shared_ptr<FakeSession> session = std::make_shared<FakeSession>();
};

TEST_F(TimeControlledAdDirectorTest, DelayByViewsAndFirstLaunch) {
    struct Case {
        bool laterLaunch;
        bool viewed;
        int delay;
    };
    // The very first launch uses the any-session delay, later launches the first-session one.
    for (const auto& c : {Case{false, false, 7}, Case{true, false, 5}, Case{false, true, 60}, Case{true, true, 60}}) {
        SCOPED_TRACE(::testing::Message() << c.laterLaunch << c.viewed);
        session->isFirst = c.laterLaunch;
        Publish(60, 5, 7);
        const auto director = Make();
        if (c.viewed) director->Clock().MarkViewAd();
        EXPECT_EQ(director->Clock().GetAdDelay(), c.delay);
    }
}

TEST_F(TimeControlledAdDirectorTest, DelaysAreReadOnceTheRemoteValuesExistAndThenKept) {
    session->isFirst = true;
    const auto director = Make();
    // Before the remote values exist the defaults stand in, without being kept.
    EXPECT_EQ(director->Clock().GetAdDelay(), 0);
    Publish(60, 30, 0);
    EXPECT_EQ(director->Clock().GetAdDelay(), 30);
    Publish(60, 90, 0);
    EXPECT_EQ(director->Clock().GetAdDelay(), 30);
}

TEST_F(TimeControlledAdDirectorTest, GateByEnabledFlagReferrerAndInstallAge) {
    struct Case {
        bool enabled;
        GateInputs gate;
        bool shown;
        const char* referrer;
    };
    const std::vector<Case> cases{
        {true, {false, std::nullopt, false}, true, nullptr},
        {false, {true, "utm_source=ads", false}, true, nullptr},
        {false, {false, std::nullopt, true}, true, nullptr},
        {false, {false, std::nullopt, false}, false, "Referrer: unknown"},
        {false, {false, "organic", false}, false, "Referrer: organic"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.enabled << c.gate.paidReferrer << c.gate.olderThanAnHour);
        provider->calls.clear();
        log->Clear();
        Publish(60, 0, 0, c.enabled);
        const auto director = Make(c.gate);
        director->MarkRemoteConfigInitialized();
        // Denied too, so the recurring loops wait rather than ask to be refused.
        EXPECT_EQ(director->InterstitialDenied(), !c.shown);
        const auto seen = Interstitial(*director);
        EXPECT_EQ(Shows(), c.shown ? 1 : 0);
        if (c.shown) continue;
        EXPECT_TRUE(log->Contains(std::string("[AD_RESULT] Interstitial ads are disabled via remote config "
                                              "(is_ad_enabled = false) for fresh organic traffic. ") +
                                  c.referrer));
        // The caller is answered, so a game never waits for a refused ad.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_NE(seen[0].find("refused"), std::string::npos);
    }
}

TEST_F(TimeControlledAdDirectorTest, BreakAfterAPaidInterstitial) {
    Publish(60, 0, 0);
    const auto director = Make();
    director->MarkRemoteConfigInitialized();
    EXPECT_FALSE(director->InterstitialDenied());
    EXPECT_TRUE(Interstitial(*director).empty());
    ASSERT_EQ(Shows(), 1);
    EXPECT_TRUE(log->Contains("InterstitialAd: IsBreakTime=False; breakTime=0; left=0"));
    provider->interstitialPaid(AdInfo{});
    provider->interstitialFinish();
    EXPECT_EQ(director->Clock().CountViews(), 1);
    EXPECT_TRUE(director->InterstitialDenied());
    EXPECT_NEAR(director->BlockTime(), 60.0f, 0.1f);

    const auto refused = Interstitial(*director);
    EXPECT_EQ(Shows(), 1);
    EXPECT_EQ(refused, std::vector<std::string>{"Interstitial refused: break time"});

    scope.Frames().Advance(60.1);
    EXPECT_FALSE(director->InterstitialDenied());
    Interstitial(*director);
    EXPECT_EQ(Shows(), 2);
}

TEST_F(TimeControlledAdDirectorTest, AnInterstitialClosedWithoutRevenueRestartsTheBreakButDoesNotCount) {
    session->isFirst = true;
    Publish(60, 10, 0);
    scope.Frames().Advance(11);
    const auto director = Make();
    scope.Frames().Advance(10.5);
    director->MarkRemoteConfigInitialized();
    std::vector<std::string> seen;
    director->ShowInterstitial([&](AdInfo) { seen.push_back("paid"); },
                               [&](ErrorInfo error) { seen.push_back(error.AdLoadFailureInfo.value_or("")); });
    scope.Step();
    ASSERT_EQ(Shows(), 1);
    scope.Frames().Advance(3);
    provider->interstitialFinish();
    EXPECT_EQ(seen, std::vector<std::string>{"Interstitial closed without a paid event"});
    EXPECT_EQ(director->Clock().CountViews(), 0);
    EXPECT_EQ(director->Clock().GetAdDelay(), 10);
    EXPECT_NEAR(director->BlockTime(), 10.0f, 0.1f);
}

TEST_F(TimeControlledAdDirectorTest, WaitsForTheRemoteValuesAtMostTenSecondsOfGameTime) {
    Publish(60, 0, 0);
    {
        const auto director = Make();
        director->ShowInterstitial({}, {});
        EXPECT_TRUE(log->Contains("[AD_DEBUG] Waiting for remote config to initialize..."));
        scope.Step(5);
        EXPECT_EQ(Shows(), 0);
        director->MarkRemoteConfigInitialized();
        scope.Step(2);
        EXPECT_TRUE(log->Contains("[AD_DEBUG] Remote config initialized successfully."));
        EXPECT_EQ(Shows(), 1);
    }
    provider->calls.clear();
    log->Clear();
    const auto director = Make();
    director->ShowInterstitial({}, {});
    scope.Frames().Advance(9.9);
    EXPECT_EQ(Shows(), 0);
    scope.Frames().Advance(0.2);
    EXPECT_TRUE(log->Contains("[AD_DEBUG] Remote config initialization timeout. Using default values."));
    EXPECT_EQ(Shows(), 1);
}

TEST_F(TimeControlledAdDirectorTest, RewardedInTheBreakAnswersFailed) {
    Publish(60, 0, 0);
    const auto director = Make();
    std::vector<std::string> seen;
    const auto ask = [&] {
        director->ShowRewardedAd([&] { seen.push_back("started"); }, [&](AdInfo) { seen.push_back("watched"); },
                                 [&] { seen.push_back("failed"); });
    };
    ask();
    ASSERT_EQ(provider->calls.back(), "ShowRewardedAd");
    provider->rewardedStarted();
    provider->rewardedWatched(AdInfo{});
    provider->rewardedFinish();
    EXPECT_EQ(seen, (std::vector<std::string>{"started", "watched"}));
    EXPECT_EQ(director->Clock().CountViews(), 1);

    seen.clear();
    provider->calls.clear();
    ask();
    EXPECT_TRUE(provider->calls.empty());
    EXPECT_EQ(seen, std::vector<std::string>{"failed"});
}

TEST_F(TimeControlledAdDirectorTest, StartsTheNetworkThreeFramesAfterItIsAsked) {
    const auto director = Make();
    auto task = director->InitializeSdkAsync({});
    scope.Step(2);
    EXPECT_TRUE(provider->calls.empty());
    scope.Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(provider->calls, std::vector<std::string>{"Initialize"});

    platform::CancellationTokenSource cts;
    auto cancelled = director->InitializeSdkAsync(cts.Token());
    cts.Cancel();
    scope.Step(5);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(provider->calls.size(), 1u);
}

TEST_F(TimeControlledAdDirectorTest, BannerAndDebuggerGoStraightToTheNetwork) {
    const auto director = Make();
    director->SetBannerPosition(hub::BannerPosition::TopLeft);
    director->ToggleBannerVisibility(true, {}, {});
    director->ToggleBannerVisibility(false, {}, {});
    director->ShowDebugger();
    director->MarkRemoteConfigInitialized();
    EXPECT_TRUE(director->IsRemoteConfigReady());
    EXPECT_TRUE(log->Contains("[TimeControlledAdDirector] Remote config marked as initialized"));
    EXPECT_EQ(provider->calls, (std::vector<std::string>{"SetBannerPosition TopLeft", "ShowBanner", "HideBanner",
                                                         "ShowDebugger"}));
    EXPECT_EQ(director->Network(), hub::MediationNetwork::GoogleAdMob);
}

TEST_F(TimeControlledAdDirectorTest, AGoneDirectorEndsItsWaitingRequests) {
    auto director = Make();
    director->ShowInterstitial({}, {});
    director.reset();
    scope.Frames().Advance(11);
    EXPECT_EQ(Shows(), 0);
}

}  // namespace
