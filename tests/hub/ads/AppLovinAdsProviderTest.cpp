#include "hub/ads/AppLovinAdsProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/EngineLog.h"
#include "platform/engine/Time.h"
#include "platform/sdk/applovin/SimulatedMaxSdk.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using hub::AdInfo;
using hub::AppLovinAdsProvider;
using hub::ErrorInfo;
using platform::SimulatedAnswer;
namespace max = platform::applovin;

const hub::AdUnitIds Units{"max-inter", "max-banner", "max-rewarded"};

class AppLovinAdsProviderTest : public ::testing::Test {
protected:
    AppLovinAdsProviderTest() {
        platform::applovin::SimulatedMaxSettings settings;
        settings.countdownSeconds = 1.0;
        sdk = std::make_shared<max::SimulatedMaxSdk>(settings);
    }
    int Count(const std::string& call) const {
        const auto calls = sdk->Calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    std::unique_ptr<AppLovinAdsProvider> Started() {
        auto ads = std::make_unique<AppLovinAdsProvider>(sdk, Units);
        ads->Initialize();
        scope.Step(3);
        return ads;
    }

    testsupport::SceneScope scope;
    testsupport::ScopedLogCapture log;
    std::shared_ptr<max::SimulatedMaxSdk> sdk;
};

TEST_F(AppLovinAdsProviderTest, StartSetsUpInterstitialsAndTheBannerButNoRewardedAds) {
    const auto ads = Started();
    EXPECT_EQ(ads->Network(), hub::MediationNetwork::ApplovinMax);
    EXPECT_EQ(Count("SetVerboseLogging(False)"), 1);
    EXPECT_EQ(Count("SetExtraParameter(disable_all_logs=True)"), 1);
    EXPECT_TRUE(log->Contains("[ZirOZA] MAX SDK Initialized"));
    EXPECT_EQ(Count("LoadInterstitial(max-inter)"), 1);
    EXPECT_EQ(Count("LoadBanner(max-banner)"), 1);
    EXPECT_EQ(Count("LoadRewarded(max-rewarded)"), 0);
    EXPECT_EQ(sdk->BannerColor("max-banner"), (max::MaxColor{0, 0, 0, 1}));
    EXPECT_TRUE(log->Contains("Interstitial loaded"));

    int failed = 0;
    ads->ShowRewardedAd({}, {}, {}, [&] { ++failed; });
    EXPECT_EQ(failed, 1);
}

TEST_F(AppLovinAdsProviderTest, RetryDelayDoublesUpTo64Seconds) {
    const std::vector<std::pair<int, double>> table{{1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 64}, {7, 64}, {30, 64}};
    for (const auto& [attempts, seconds] : table) EXPECT_EQ(AppLovinAdsProvider::RetryDelaySeconds(attempts), seconds);
}

TEST_F(AppLovinAdsProviderTest, FailedLoadsRetryAfterTheBackOffAndASuccessResetsIt) {
    for (int i = 0; i < 7; ++i)
        sdk->Answers().Push("LoadInterstitial", SimulatedAnswer::Failure(204, "no fill"));
    std::vector<std::string> errors;
    const auto ads = Started();
    ads->ShowInterstitial({}, {}, [&](ErrorInfo error) { errors.push_back(error.AdLoadFailureInfo.value_or("")); });
    EXPECT_TRUE(log->Contains("Interstitial failed to load with error code: NoFill"));
    // Each reload comes one delay of game time after the failure before it
    // (the failure arrives one frame after its load).
    std::vector<double> loads{platform::Time::Seconds()};
    int seen = Count("LoadInterstitial(max-inter)");
    while (loads.size() < 8 && platform::Time::Seconds() < 300) {
        scope.Step();
        if (const int now = Count("LoadInterstitial(max-inter)"); now != seen) {
            seen = now;
            loads.push_back(platform::Time::Seconds());
        }
    }
    ASSERT_EQ(loads.size(), 8u);
    const std::vector<double> delays{2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < delays.size(); ++i)
        EXPECT_NEAR(loads[i + 1] - loads[i], delays[i], 3 * scope.Frames().FrameSeconds()) << i;
    scope.Step(2);
    EXPECT_EQ(ads->InterstitialRetryAttempt(), 0);
    // Every failure after the request reached its stored error action; the one
    // during start-up came before any action was stored.
    EXPECT_EQ(errors.size(), 6u);
}

TEST_F(AppLovinAdsProviderTest, InterstitialShowReportsRevenueThenFinishAndReloads) {
    const auto ads = Started();
    std::vector<std::string> events;
    AdInfo paid;
    ads->ShowInterstitial([&] { events.push_back("finish"); },
                          [&](AdInfo info) {
                              events.push_back("paid");
                              paid = info;
                          },
                          [&](ErrorInfo) { events.push_back("error"); });
    scope.Step(2);
    EXPECT_EQ(paid, (AdInfo{"applovin_max_sdk", "AppLovin", "max-inter", "", "USD", 0.002, "INTER"}));
    scope.Frames().Advance(1.5);
    ASSERT_TRUE(sdk->ShownPanel()->Close());
    EXPECT_EQ(events, (std::vector<std::string>{"paid", "finish"}));
    EXPECT_EQ(Count("LoadInterstitial(max-inter)"), 2);
}

TEST_F(AppLovinAdsProviderTest, InterstitialNotReadyIsDroppedButTheActionsAreKeptForTheNextEvents) {
    sdk->Answers().Push("LoadInterstitial", SimulatedAnswer::Silence());
    const auto ads = Started();
    int first = 0;
    int second = 0;
    ads->ShowInterstitial({}, {}, [&](ErrorInfo) { ++first; });
    EXPECT_EQ(Count("Show(INTER:max-inter)"), 0);
    ads->ShowInterstitial({}, {}, [&](ErrorInfo) { ++second; });
    // A late event reaches the newest caller.
    sdk->Interstitial.OnAdLoadFailedEvent.Raise("max-inter", max::MaxErrorInfo{max::MaxErrorCode::NoNetwork, "", "offline"});
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AppLovinAdsProviderTest, DisplayFailureReportsAndReloadsAtOnce) {
    sdk->Answers().Push("Show", SimulatedAnswer::Failure(-4205, "cannot show"));
    const auto ads = Started();
    std::vector<std::string> errors;
    ads->ShowInterstitial({}, {}, [&](ErrorInfo error) { errors.push_back(error.AdLoadFailureInfo.value_or("")); });
    scope.Step(2);
    EXPECT_EQ(errors, std::vector<std::string>{"cannot show"});
    EXPECT_TRUE(log->Contains("Interstitial failed to display with error code: AdDisplayFailed"));
    EXPECT_EQ(Count("LoadInterstitial(max-inter)"), 2);
}

TEST_F(AppLovinAdsProviderTest, BannerShowsOnceAndHidesOnlyWhenShown) {
    const auto ads = Started();
    ads->HideBanner();
    EXPECT_EQ(Count("HideBanner(max-banner)"), 0);
    int paid = 0;
    ads->ShowBanner([&](AdInfo) { ++paid; }, {});
    ads->ShowBanner([&](AdInfo) { ++paid; }, {});
    EXPECT_EQ(Count("ShowBanner(max-banner)"), 1);
    EXPECT_TRUE(sdk->BannerVisible("max-banner"));
    EXPECT_EQ(paid, 1);
    ads->HideBanner();
    EXPECT_EQ(Count("HideBanner(max-banner)"), 1);
    EXPECT_FALSE(sdk->BannerVisible("max-banner"));
    ads->ToggleBannerVisibility();
    EXPECT_TRUE(ads->IsBannerShowing());
    ads->SetBannerPosition(hub::BannerPosition::BottomRight);
    EXPECT_EQ(Count("UpdateBannerPosition(max-banner:8)"), 1);
}

TEST_F(AppLovinAdsProviderTest, RewardedFlowOnceSetUp) {
    const auto ads = Started();
    ads->InitializeRewardedAds();
    scope.Step(2);
    std::vector<std::string> events;
    AdInfo watched;
    ads->ShowRewardedAd([&] { events.push_back("started"); }, [&] { events.push_back("finish"); },
                        [&](AdInfo info) {
                            events.push_back("watched");
                            watched = info;
                        },
                        [&] { events.push_back("failed"); });
    scope.Frames().Advance(1.5);
    ASSERT_TRUE(sdk->ShownPanel()->Close());
    EXPECT_EQ(events, (std::vector<std::string>{"started", "watched", "finish"}));
    AdInfo expected;
    expected.NetworkName = "AppLovin";
    expected.Revenue = 0.002;
    EXPECT_EQ(watched, expected);
    EXPECT_EQ(Count("LoadRewarded(max-rewarded)"), 2);
}

TEST_F(AppLovinAdsProviderTest, NoCallbackReachesAGoneAdapter) {
    sdk->Answers().Push("LoadInterstitial", SimulatedAnswer::Failure(204, "no fill"));
    auto ads = Started();
    ads.reset();
    scope.Frames().Advance(3);
    EXPECT_EQ(Count("LoadInterstitial(max-inter)"), 1);
    sdk->Interstitial.OnAdHiddenEvent.Raise("max-inter", max::MaxAdInfo{});
}

}  // namespace
