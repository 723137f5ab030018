#include <gtest/gtest.h>

#include <memory>

#include "hub/runtime/InactivityTrackerDirector.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/InputDriver.h"
#include "platform/engine/Time.h"
#include "tests/hub/runtime/RuntimeFakes.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

// The tracker as the scene binds it: ticked by its container every frame.
class InactivityTrackerTest : public ::testing::Test {
protected:
    InactivityTrackerTest() {
        platform::Application::Reset();
        remote_->built = remote_->values;
        container_.Bind<hub::IRemoteConfigDirector>().FromInstance(remote_);
        container_.BindInterfacesTo<hub::InactivityTrackerDirector>().AsSingle();
        container_.Start();
        tracker_ = container_.Resolve<hub::IAfkDirector>();
        tracker_->OnBecameAfk().Add([this] { ++became_; });
        tracker_->OnReturnedFromAfk().Add([this] { ++returned_; });
    }
    ~InactivityTrackerTest() override {
        container_.Dispose();
        platform::Application::Reset();
    }

    // Seconds of clock time until the flag is set, on frames of 1/60 s.
    double SecondsUntilAfk() {
        const double start = platform::Time::UnscaledSeconds();
        EXPECT_TRUE(frames_.RunUntil([&] { return tracker_->IsAfk(); }, 60 * 60));
        return platform::Time::UnscaledSeconds() - start;
    }

    platform::FrameDriver frames_;
    platform::InputDriver input_{frames_};
    testsupport::ScopedLogCapture log_;
    std::shared_ptr<runtimetest::FakeRemoteConfigDirector> remote_ =
        std::make_shared<runtimetest::FakeRemoteConfigDirector>();
    platform::DiContainer container_;
    std::shared_ptr<hub::IAfkDirector> tracker_;
    int became_ = 0;
    int returned_ = 0;
};

TEST_F(InactivityTrackerTest, WithoutInputTheFlagIsSetWithinASecondAfterTheThreshold) {
    frames_.Step();
    tracker_->StartTracking();
    const double seconds = SecondsUntilAfk();
    EXPECT_GE(seconds, 15.0);
    EXPECT_LT(seconds, 16.0);
    EXPECT_EQ(became_, 1);
    EXPECT_EQ(log_->CountContaining("[AFK] Set AFK Mode"), 1u);
    frames_.Advance(5.0);
    EXPECT_EQ(became_, 1) << "entering the idle state is announced once";
}

TEST_F(InactivityTrackerTest, ATouchWhileIdleClearsTheFlagInThatFrame) {
    tracker_->StartTracking();
    SecondsUntilAfk();
    input_.Touch({{10, 10}});
    EXPECT_FALSE(tracker_->IsAfk());
    EXPECT_EQ(returned_, 1);
    EXPECT_EQ(log_->CountContaining("[AFK] Return from AFK"), 1u);
    input_.Hold(3);
    EXPECT_EQ(returned_, 1);
    EXPECT_LT(tracker_->InactiveTime(), 0.1f);
}

TEST_F(InactivityTrackerTest, RegainingFocusCountsAsInput) {
    tracker_->StartTracking();
    platform::Application::SetFocused(false);
    frames_.Advance(14.0);
    platform::Application::SetFocused(true);
    frames_.Advance(10.0);
    EXPECT_FALSE(tracker_->IsAfk());
    EXPECT_EQ(became_, 0);
}

TEST_F(InactivityTrackerTest, StoppingKeepsTheFlagUntilTheFirstTouchAfterARestart) {
    tracker_->StartTracking();
    SecondsUntilAfk();
    tracker_->StopTracking();
    input_.Touch({{10, 10}});
    EXPECT_TRUE(tracker_->IsAfk()) << "nothing is tracked while stopped";
    input_.Touch({});
    tracker_->StartTracking();
    frames_.Step();
    EXPECT_TRUE(tracker_->IsAfk());
    input_.Press({5, 5});
    EXPECT_FALSE(tracker_->IsAfk());
    EXPECT_EQ(returned_, 1);
}

TEST_F(InactivityTrackerTest, ANewRemoteThresholdTakesEffectAtTheNextCheck) {
    tracker_->StartTracking();
    frames_.Advance(5.5);
    remote_->values->AfkAdDelay.Value = 5;
    frames_.Advance(1.0);
    EXPECT_TRUE(tracker_->IsAfk());
    EXPECT_EQ(tracker_->AfkThresholdSeconds(), 5);
}

TEST_F(InactivityTrackerTest, BeforeTheFirstBootTheBuiltInDelayHolds) {
    remote_->built.reset();
    EXPECT_EQ(tracker_->AfkThresholdSeconds(), 15);
}

}  // namespace
