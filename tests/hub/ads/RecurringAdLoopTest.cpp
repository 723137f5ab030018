#include <gtest/gtest.h>

#include <memory>

#include "hub/ads/RecurringAd.h"
#include "hub/runtime/InactivityTrackerDirector.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/InputDriver.h"
#include "tests/hub/runtime/RuntimeFakes.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

class RecurringAdLoopTest : public ::testing::Test {
protected:
    RecurringAdLoopTest() { remote_->built = remote_->values; }

    int Requests(const std::string& place) const {
        return analytics_->Count("HandleAdStartOpening(Clicked, Interstitial, " + place + ")");
    }

    platform::FrameDriver frames_;
    testsupport::ScopedLogCapture log_;
    std::shared_ptr<runtimetest::FakeRemoteConfigDirector> remote_ =
        std::make_shared<runtimetest::FakeRemoteConfigDirector>();
    std::shared_ptr<runtimetest::CountingAdsDirector> ads_ = std::make_shared<runtimetest::CountingAdsDirector>();
    std::shared_ptr<runtimetest::RecordingAnalytics> analytics_ = std::make_shared<runtimetest::RecordingAnalytics>();
    std::shared_ptr<hub::InactivityTrackerDirector> afk_ = std::make_shared<hub::InactivityTrackerDirector>(remote_);
    hub::RecurringAd recurring_{remote_, ads_, afk_, analytics_};
};

TEST_F(RecurringAdLoopTest, APlaceLoopAsksOneDelayAfterItStartsUnlessItAsksOnEnter) {
    struct Case {
        bool onEnter;
        int requestsAtOnce;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.onEnter);
        analytics_->calls.clear();
        remote_->values->MenuAdOnEnter.Value = c.onEnter;
        remote_->values->MenuAdDelay.Value = 20;
        recurring_.StartMenuInterstitial({}, {});
        frames_.Step(2);
        EXPECT_EQ(Requests("Menu"), c.requestsAtOnce);
        frames_.Advance(19.0);
        EXPECT_EQ(Requests("Menu"), c.requestsAtOnce);
        frames_.Advance(1.5);
        EXPECT_EQ(Requests("Menu"), c.requestsAtOnce + 1);
        recurring_.StopMenuInterstitial();
        frames_.Step(2);
    }
    EXPECT_EQ(log_->CountContaining("Menu Interstitial loop cancel: "), 2u);
}

TEST_F(RecurringAdLoopTest, ALoopWaitsOutTheBreakBeforeItAsks) {
    remote_->values->PlayhopAdDelay.Value = 5;
    ads_->denied = true;
    recurring_.StartPlayhopInterstitial({}, {});
    frames_.Advance(10.0);
    EXPECT_EQ(Requests("Playhop"), 0);
    ads_->denied = false;
    frames_.Step(2);
    EXPECT_EQ(Requests("Playhop"), 1);
    EXPECT_EQ(ads_->interstitialRequests, 1);
    recurring_.StopPlayhopInterstitial();
    frames_.Step(2);
    EXPECT_EQ(log_->CountContaining("Interstitial loop cancel: "), 1u);
}

TEST_F(RecurringAdLoopTest, TheIdleLoopAsksOnlyWhileThePlayerIsIdle) {
    platform::InputDriver input(frames_);
    remote_->values->AfkAdDelay.Value = 3;
    recurring_.StartAfkInterstitial({}, {});
    auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            frames_.Step();
            afk_->Tick();
        }
    };
    input.Touch({{1, 1}});
    run(5 * 60);
    EXPECT_EQ(Requests("AfkGlobal"), 0);
    input.Touch({});
    run(5 * 60);
    EXPECT_TRUE(afk_->IsAfk());
    EXPECT_GE(Requests("AfkGlobal"), 1);
    recurring_.StopAfkInterstitial();
    const int asked = Requests("AfkGlobal");
    frames_.Advance(2.0);
    EXPECT_EQ(Requests("AfkGlobal"), asked);
}

}  // namespace
