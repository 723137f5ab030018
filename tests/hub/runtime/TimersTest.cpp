#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "hub/runtime/RoutineRunner.h"
#include "hub/runtime/RoutineTimer.h"
#include "hub/runtime/SystemTickTimer.h"
#include "hub/core/TasksExtensions.h"
#include "hub/runtime/TimerFactory.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Time.h"

namespace {

using namespace std::chrono_literals;

class RoutineTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        container.Bind<hub::IRoutineRunner>().To<hub::RoutineRunner>().AsSingle();
        factoryContainer = std::shared_ptr<platform::DiContainer>(&container, [](auto*) {});
    }

    std::shared_ptr<hub::ITimer> NewTimer(hub::TimerConfiguration config) {
        auto timer = hub::TimerFactory(factoryContainer).NewOnRoutine(config);
        timer->OnEnd().Add([this] { firedAt.push_back(platform::Time::RealtimeSinceStartup()); });
        return timer;
    }

    platform::FrameDriver driver{0.25};
    platform::DiContainer container;
    std::shared_ptr<platform::DiContainer> factoryContainer;
    std::vector<double> firedAt;
};

TEST_F(RoutineTimerTest, DefaultConfigurationFiresOnceAfterThirtySecondsOfRealTime) {
    auto timer = NewTimer({});
    EXPECT_FALSE(timer->Running());
    driver.Advance(60);
    EXPECT_TRUE(firedAt.empty()) << "returned stopped";

    timer->Start();
    platform::Time::SetTimeScale(0.0f);  // a paused game does not hold up a real-time wait
    driver.Advance(29.75);
    EXPECT_TRUE(firedAt.empty());
    driver.Step();
    ASSERT_EQ(firedAt.size(), 1u);
    EXPECT_DOUBLE_EQ(firedAt[0], 90.0);

    driver.Advance(120);
    EXPECT_EQ(firedAt.size(), 1u);
    EXPECT_TRUE(timer->Running()) << "a one-shot timer stays started after it fired";
    timer->Start();
    driver.Advance(60);
    EXPECT_EQ(firedAt.size(), 1u) << "a second Start does nothing until Stop";
}

TEST_F(RoutineTimerTest, ALoopWaitsAnIntervalAfterTheHandlersOfTheLastFiringReturned) {
    auto timer = NewTimer({2.0f, true});
    // The handler itself takes 1 s of real time.
    timer->OnEnd().Add([this] { driver.Clock().Advance(1.0); });
    timer->Start();
    timer->Start();
    driver.Advance(10);
    EXPECT_EQ(firedAt, (std::vector<double>{2.0, 5.0, 8.0})) << "one loop only, restarted after each firing";

    timer->Stop();
    EXPECT_FALSE(timer->Running());
    driver.Advance(10);
    EXPECT_EQ(firedAt.size(), 3u);
    timer->Stop();
    timer->Dispose();
}

TEST_F(RoutineTimerTest, StopBeforeTheEndCancelsTheWaitAndStartBeginsAFreshOne) {
    auto timer = NewTimer({3.0f, false});
    timer->Start();
    driver.Advance(2);
    timer->Stop();
    timer->Start();
    driver.Advance(2);
    EXPECT_TRUE(firedAt.empty());
    driver.Advance(1);
    EXPECT_EQ(firedAt, std::vector<double>{5.0});
}

TEST_F(RoutineTimerTest, AHandlerThatReleasesTheLastHoldOfTheTimerEndsItSafely) {
    for (const bool loop : {false, true}) {
        auto timer = NewTimer({1.0f, loop});
        timer->OnEnd().Add([&timer] { timer.reset(); });
        timer->Start();
        driver.Advance(1);
        EXPECT_EQ(timer, nullptr);
        EXPECT_EQ(std::dynamic_pointer_cast<hub::RoutineRunner>(container.Resolve<hub::IRoutineRunner>())->RunningCount(), 0u)
            << "a released timer leaves no routine behind (loop " << loop << ")";
        driver.Advance(5);
    }
    EXPECT_EQ(firedAt, (std::vector<double>{1.0, 7.0}));
}

TEST(SystemTickTimerTest, FiresOnAnotherThreadEveryIntervalOnlyAfterStart) {
    hub::SystemTickTimer timer(20);
    EXPECT_EQ(timer.IntervalMilliseconds(), 20000);
    EXPECT_FALSE(timer.Running());
    timer.Dispose();

    // Whole seconds make a slow test: one second is the smallest real interval.
    auto quick = std::make_shared<hub::SystemTickTimer>(1);
    std::mutex mutex;
    std::condition_variable fired;
    std::vector<std::thread::id> threads;
    quick->OnEnd().Add([&] {
        std::lock_guard lock(mutex);
        threads.push_back(std::this_thread::get_id());
        fired.notify_all();
    });
    quick->Start();
    EXPECT_TRUE(quick->Running());
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(fired.wait_for(lock, 10s, [&] { return threads.size() >= 2; }));
    }
    quick->Stop();
    EXPECT_FALSE(quick->Running());
    std::lock_guard lock(mutex);
    for (const auto& id : threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST(TasksExtensionsTest, SafeCancelAndDisposeToleratesAbsentCancelledAndRepeatedSources) {
    hub::TasksExtensions::SafeCancelAndDispose(static_cast<platform::CancellationTokenSource*>(nullptr));
    hub::TasksExtensions::SafeCancelAndDispose(std::optional<platform::CancellationTokenSource>{});

    platform::CancellationTokenSource source;
    const auto token = source.Token();
    hub::TasksExtensions::SafeCancelAndDispose(&source);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_NO_THROW(hub::TasksExtensions::SafeCancelAndDispose(&source));

    platform::CancellationTokenSource cancelled;
    cancelled.Cancel();
    EXPECT_NO_THROW(hub::TasksExtensions::SafeCancelAndDispose(&cancelled));
}

}  // namespace
