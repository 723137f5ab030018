#include "hub/ads/RecurringAd.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/EngineLog.h"
#include "tests/hub/ads/AdsFakes.h"
#include "tests/hub/localgames/MockAnalyticsDirector.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using adstest::FakeAfk;
using adstest::FakeRemoteConfig;
using adstest::SwitchedAdsDirector;
using hub::RecurringAd;

class RecurringAdTest : public ::testing::Test {
protected:
    RecurringAdTest() {
        ON_CALL(*analytics, HandleAdStartOpening)
            .WillByDefault([this](hub::AnalyticsAction action, hub::AdType type, const std::string& place) {
                opened.push_back(platform::ToString(action) + " " + platform::ToString(type) + " " + place);
            });
        auto values = std::make_shared<hub::HubRemoteConfig>();
        values->MenuAdDelay.Value = 30;
        values->PlaygamaAdDelay.Value = 20;
        values->PlaygamaAdOnEnter.Value = true;
        values->PlayhopAdDelay.Value = 0;
        remote->values = values;
    }

    testsupport::SceneScope scope;
    testsupport::ScopedLogCapture log;
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    std::shared_ptr<SwitchedAdsDirector> ads = std::make_shared<SwitchedAdsDirector>();
    std::shared_ptr<FakeAfk> afk = std::make_shared<FakeAfk>();
    std::shared_ptr<::testing::NiceMock<localgamestest::MockAnalyticsDirector>> analytics =
        std::make_shared<::testing::NiceMock<localgamestest::MockAnalyticsDirector>>();
    std::vector<std::string> opened;
    RecurringAd recurring{remote, ads, afk, analytics};
};

TEST_F(RecurringAdTest, MenuLoopAsksOneFullDelayAfterEnteringThenEveryDelay) {
    recurring.StartMenuInterstitial({}, {});
    scope.Frames().Advance(29.9);
    EXPECT_EQ(ads->interstitials, 0);
    scope.Frames().Advance(0.2);
    EXPECT_EQ(ads->interstitials, 1);
    EXPECT_EQ(opened, std::vector<std::string>{"Clicked Interstitial Menu"});
    scope.Frames().Advance(30.1);
    EXPECT_EQ(ads->interstitials, 2);
}

TEST_F(RecurringAdTest, OnEnterAsksAsSoonAsTheBreakAllowsAndWaitsWhileDenied) {
    ads->denied = true;
    recurring.StartPlaygamaInterstitial({}, {});
    scope.Step(30);
    EXPECT_EQ(ads->interstitials, 0);
    ads->denied = false;
    scope.Step();
    EXPECT_EQ(ads->interstitials, 1);
    EXPECT_EQ(opened, std::vector<std::string>{"Clicked Interstitial Playgama"});
    // The next one waits its delay, then for the break.
    ads->denied = true;
    scope.Frames().Advance(25);
    EXPECT_EQ(ads->interstitials, 1);
    ads->denied = false;
    scope.Step();
    EXPECT_EQ(ads->interstitials, 2);
}

TEST_F(RecurringAdTest, ADelayOfZeroAsksAtMostOncePerFrame) {
    recurring.StartPlayhopInterstitial({}, {});
    scope.Step(10);
    EXPECT_GE(ads->interstitials, 1);
    EXPECT_LE(ads->interstitials, 10);
    recurring.StopPlayhopInterstitial();
}

TEST_F(RecurringAdTest, IdleLoopAsksOnlyWhileIdleAndAllowed) {
    recurring.StartAfkInterstitial({}, {});
    EXPECT_EQ(afk->starts, 1);
    EXPECT_EQ(afk->stops, 1);
    scope.Step(30);
    EXPECT_EQ(ads->interstitials, 0);
    afk->afk = true;
    scope.Step(10);
    EXPECT_EQ(ads->interstitials, 1);
    EXPECT_EQ(opened.back(), "Clicked Interstitial AfkGlobal");
    ads->denied = true;
    scope.Step(30);
    EXPECT_EQ(ads->interstitials, 1);
    ads->denied = false;
    scope.Step(10);
    EXPECT_EQ(ads->interstitials, 2);
    recurring.StopAfkInterstitial();
    EXPECT_EQ(afk->stops, 2);
    scope.Step(20);
    EXPECT_EQ(ads->interstitials, 2);
    EXPECT_TRUE(log->Contains("Afk Interstitial loop cancel: "));
}

TEST_F(RecurringAdTest, StoppingLogsOnceAndRestartingStartsFresh) {
    recurring.StartMenuInterstitial({}, {});
    scope.Step();
    recurring.StopMenuInterstitial();
    scope.Step(2);
    EXPECT_EQ(log->CountContaining("Menu Interstitial loop cancel: The operation was canceled."), 1u);
    recurring.StartMenuInterstitial({}, {});
    recurring.StartMenuInterstitial({}, {});
    scope.Frames().Advance(30.2);
    EXPECT_EQ(ads->interstitials, 1);
    EXPECT_EQ(log->CountContaining("Menu Interstitial loop cancel: "), 2u);
}

TEST_F(RecurringAdTest, StoppingLoopsThatNeverRanDoesNothing) {
    recurring.StopMenuInterstitial();
    recurring.StopPlaygamaInterstitial();
    recurring.StopPlayhopInterstitial();
    scope.Step(2);
    EXPECT_EQ(log->CountContaining("loop cancel"), 0u);
}

TEST_F(RecurringAdTest, PlaceLoopsLogTheirCancellationPlainly) {
    recurring.StartPlaygamaInterstitial({}, {});
    recurring._playgamaInterstitialAdCts->Cancel();
    scope.Step(2);
    EXPECT_TRUE(log->Contains("Interstitial loop cancel: The operation was canceled."));
}

}  // namespace
