#include "hub/ads/AdsStub.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/engine/FrameDriver.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace {

using hub::AdInfo;
using hub::ErrorInfo;

TEST(AdsStubTest, AnswersAtOnceWithAnEmptyRecordAndNeverFails) {
    hub::AdsStub stub;
    EXPECT_EQ(stub.Network(), hub::MediationNetwork::Custom);
    EXPECT_EQ(static_cast<int>(stub.Network()), 13);
    EXPECT_TRUE(stub.InterstitialDenied());
    EXPECT_EQ(stub.BlockTime(), std::numeric_limits<float>::max());

    std::vector<std::string> calls;
    const auto paid = [&](AdInfo info) {
        EXPECT_EQ(info, AdInfo{});
        EXPECT_FALSE(info.AdPlatform.has_value());
        EXPECT_EQ(info.Revenue, 0.0);
        calls.push_back("paid");
    };
    const auto error = [&](ErrorInfo) { calls.push_back("error"); };

    stub.ShowInterstitial(paid, error);
    stub.ShowRewardedAd([&] { calls.push_back("started"); }, paid, [&] { calls.push_back("failed"); });
    stub.ToggleBannerVisibility(true, paid, error);
    stub.ToggleBannerVisibility(false, paid, error);
    EXPECT_EQ(calls, (std::vector<std::string>{"paid", "paid", "paid", "paid"}));

    // Empty actions are allowed everywhere.
    stub.ShowInterstitial({}, {});
    stub.ShowRewardedAd({}, {}, {});
    stub.ToggleBannerVisibility(false, {}, {});
    stub.SetBannerPosition(hub::BannerPosition::BottomCenter);
    stub.ShowDebugger();
}

TEST(AdsStubTest, StartsAtOnce) {
    platform::FrameDriver frames;
    hub::AdsStub stub;
    platform::CancellationTokenSource cts;
    cts.Cancel();
    EXPECT_TRUE(stub.InitializeSdkAsync(cts.Token()).IsCompletedSuccessfully());
}

}  // namespace
