#include "platform/tasks/FrameAwaiters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Time.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "tests/platform/tasks/TaskProbe.h"

using namespace platform;
using tasktest::Probe;

namespace {

// Awaits `wait` and records when and how it came back.
Task<> Observe(Task<> wait, std::shared_ptr<Probe> probe) {
    try {
        co_await wait;
    } catch (const OperationCanceledException&) {
        probe->canceled = true;
    } catch (const std::exception& e) {
        probe->failure = e.what();
    }
    probe->Resumed();
}

Task<> YieldTwice(std::shared_ptr<std::vector<int>> frames) {
    co_await Yield();
    frames->push_back(Time::FrameCount());
    co_await Yield();
    frames->push_back(Time::FrameCount());
}

std::shared_ptr<Probe> Start(Task<> wait) {
    auto probe = std::make_shared<Probe>();
    Observe(std::move(wait), probe).Forget();
    return probe;
}

}  // namespace

TEST(FrameAwaitersTest, YieldResumesInTheNextFrame) {
    FrameDriver driver;
    driver.Step(2);
    auto frames = std::make_shared<std::vector<int>>();
    YieldTwice(frames).Forget();
    EXPECT_TRUE(frames->empty());
    driver.Step();
    EXPECT_EQ(*frames, std::vector<int>{3});
    driver.Step();
    EXPECT_EQ(*frames, (std::vector<int>{3, 4}));
}

TEST(FrameAwaitersTest, AYieldFromInsideAFrameStepWaitsForTheNextFrame) {
    FrameDriver driver;
    auto probe = std::make_shared<Probe>();
    Engine::Instance().Loop().PrependStep(FramePhase::EarlyUpdate, {"test", [probe] {
        if (Time::FrameCount() == 1) Observe(Yield(), probe).Forget();
    }});
    driver.Step();
    EXPECT_FALSE(probe->resumed);
    driver.Step();
    EXPECT_EQ(probe->frame, 2);
}

TEST(FrameAwaitersTest, DelayFrameCountsFrames) {
    FrameDriver driver;
    driver.Step();
    auto three = Start(DelayFrame(3));
    auto zero = DelayFrame(0);
    EXPECT_TRUE(zero.IsCompletedSuccessfully());
    driver.Step(2);
    EXPECT_FALSE(three->resumed);
    driver.Step();
    EXPECT_EQ(three->frame, 4);
    EXPECT_THROW(DelayFrame(-1).Forget(), ArgumentOutOfRangeException);
}

// The wait ends on exactly the frame in which the time has passed, whatever the frame length.
TEST(FrameAwaitersTest, ARealTimeDelayCompletesOnTheFrameWhereItsTimeHasPassed) {
    for (const double frame : {0.1, 1.0 / 60.0, 0.25, 1.0 / 30.0, 0.3}) {
        SCOPED_TRACE(frame);
        FrameDriver driver(frame);
        driver.Step(7);
        const double start = Time::RealtimeSinceStartup();
        auto probe = Start(Delay(2.0, DelayType::Realtime));
        const int frames = static_cast<int>(std::ceil(2.0 / frame - 1e-6));

        driver.Step(frames - 1);
        EXPECT_FALSE(probe->resumed);
        EXPECT_LT(Time::RealtimeSinceStartup() - start, 2.0 - 1e-6);
        driver.Step();
        ASSERT_TRUE(probe->resumed);
        EXPECT_EQ(probe->frame, 7 + frames);
        EXPECT_GE(probe->realtime - start, 2.0 - 1e-6);
    }
}

TEST(FrameAwaitersTest, DelayTypesCountOnTheirOwnClocks) {
    FrameDriver driver(0.25);
    Time::SetTimeScale(2.0f);
    driver.Step();
    auto game = Start(Delay(1.0));
    auto gameWithToken = Start(Delay(1.0, CancellationToken::None()));
    auto unscaled = Start(Delay(1.0, DelayType::UnscaledDeltaTime));
    auto real = Start(Delay(1.0, DelayType::Realtime));
    driver.Step(2);
    EXPECT_TRUE(game->resumed);
    EXPECT_TRUE(gameWithToken->resumed);
    EXPECT_FALSE(unscaled->resumed);
    EXPECT_FALSE(real->resumed);
    driver.Step(2);
    EXPECT_EQ(unscaled->frame, 5);
    EXPECT_EQ(real->frame, 5);

    Time::SetTimeScale(0.0f);
    auto frozen = Start(Delay(0.5));
    driver.Step(20);
    EXPECT_FALSE(frozen->resumed);
}

TEST(FrameAwaitersTest, DelayArguments) {
    FrameDriver driver;
    EXPECT_TRUE(Delay(0.0).IsCompletedSuccessfully());
    EXPECT_THROW(Delay(-0.5).Forget(), ArgumentOutOfRangeException);
    EXPECT_THROW(Delay(std::nan("")).Forget(), ArgumentOutOfRangeException);
    EXPECT_THROW(Delay(1.0, static_cast<DelayType>(9)).Forget(), ArgumentOutOfRangeException);
    EXPECT_THROW(WaitUntil({}).Forget(), ArgumentNullException);
}

TEST(FrameAwaitersTest, CancellingAPendingWaitResumesItInTheNextFrame) {
    const std::vector<std::pair<const char*, std::function<Task<>(CancellationToken)>>> waits{
        {"Yield", [](CancellationToken t) { return Yield(t); }},
        {"DelayFrame", [](CancellationToken t) { return DelayFrame(50, t); }},
        {"Delay", [](CancellationToken t) { return Delay(10.0, DelayType::Realtime, t); }},
        {"WaitUntil", [](CancellationToken t) { return WaitUntil([] { return false; }, t); }},
    };
    for (const auto& [name, wait] : waits) {
        SCOPED_TRACE(name);
        FrameDriver driver;
        driver.Step();
        CancellationTokenSource source;
        auto probe = Start(wait(source.Token()));
        source.Cancel();
        EXPECT_FALSE(probe->resumed);
        driver.Step();
        EXPECT_TRUE(probe->resumed);
        EXPECT_TRUE(probe->canceled);
        EXPECT_EQ(probe->frame, 2);
    }
}

TEST(FrameAwaitersTest, AnAlreadyCancelledTokenThrowsAtOnce) {
    FrameDriver driver;
    CancellationTokenSource source;
    source.Cancel();
    const auto token = source.Token();
    for (auto wait : {Yield(token), DelayFrame(2, token), DelayFrame(0, token), Delay(1.0, token),
                      Delay(0.0, DelayType::Realtime, token), WaitUntil([] { return true; }, token)}) {
        auto probe = Start(wait);
        EXPECT_TRUE(probe->canceled);
        EXPECT_EQ(probe->frame, 0);
    }
    EXPECT_EQ(FrameScheduler::PendingCount(), 0u);
}

TEST(FrameAwaitersTest, WaitUntilChecksEachFrame) {
    FrameDriver driver;
    int value = 0;
    EXPECT_TRUE(WaitUntil([&] { return value == 0; }).IsCompletedSuccessfully());

    auto probe = Start(WaitUntil([&] { return value >= 3; }));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(probe->resumed);
        value = i;
        driver.Step();
    }
    EXPECT_EQ(probe->frame, 3);
}

TEST(FrameAwaitersTest, APredicateThatThrowsFailsTheWait) {
    FrameDriver driver;
    int calls = 0;
    auto probe = Start(WaitUntil([&]() -> bool {
        if (++calls == 2) throw std::runtime_error("predicate broke");
        return false;
    }));
    driver.Step();
    EXPECT_EQ(probe->failure, "predicate broke");
    auto atOnce = WaitUntil([]() -> bool { throw std::runtime_error("at once"); });
    EXPECT_TRUE(atOnce.IsFaulted());
}

TEST(FrameAwaitersTest, WaitsScheduledFromAnotherThreadRunOnTheMainThread) {
    FrameDriver driver;
    Task<> wait;
    std::thread worker([&] { wait = Yield(); });
    worker.join();
    auto probe = Start(wait);
    EXPECT_TRUE(driver.RunUntil([&] { return probe->resumed; }, 3));
    EXPECT_EQ(probe->thread, std::this_thread::get_id());
}
