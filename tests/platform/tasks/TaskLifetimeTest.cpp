#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/FrameDriver.h"
#include "platform/tasks/FrameAwaiters.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "tests/platform/tasks/TaskProbe.h"

using namespace platform;
using tasktest::Alive;

namespace {

Task<> HoldAcross(Task<> input, std::shared_ptr<int> count) {
    Alive alive(std::move(count));
    co_await input;
}

Task<> HoldAcrossDelay(std::shared_ptr<int> count) {
    Alive alive(std::move(count));
    co_await Delay(100.0, DelayType::Realtime);
}

}  // namespace

// What would wait forever is torn down instead, so nothing leaks.
TEST(TaskLifetimeTest, WaitersOfASourceThatIsGoneAreDestroyed) {
    FrameDriver driver;
    auto count = std::make_shared<int>(0);
    std::optional<TaskCompletionSource<>> source(std::in_place);
    auto inner = HoldAcross(source->GetTask(), count);
    auto outer = HoldAcross(inner, count);
    ASSERT_EQ(*count, 2);

    source.reset();
    EXPECT_EQ(*count, 0);
    EXPECT_FALSE(inner.IsCompleted());
    EXPECT_FALSE(outer.IsCompleted());

    // Awaiting what can never complete does not keep the awaiter alive either.
    HoldAcross(inner, count).Forget();
    EXPECT_EQ(*count, 0);
}

TEST(TaskLifetimeTest, ASourceCopyKeepsTheTaskCompletable) {
    FrameDriver driver;
    auto count = std::make_shared<int>(0);
    std::optional<TaskCompletionSource<>> source(std::in_place);
    const auto copy = *source;
    auto task = HoldAcross(source->GetTask(), count);
    source.reset();
    EXPECT_EQ(*count, 1);
    copy.SetResult();
    EXPECT_EQ(*count, 0);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST(TaskLifetimeTest, EngineResetDropsPendingFrameWaitsAndTheStepComesBack) {
    auto count = std::make_shared<int>(0);
    {
        FrameDriver driver;
        HoldAcrossDelay(count).Forget();
        EXPECT_EQ(FrameScheduler::PendingCount(), 1u);
        driver.Step();
        EXPECT_EQ(*count, 1);
        Engine::Instance().Reset();
        EXPECT_EQ(*count, 0);
        EXPECT_FALSE(Engine::Instance().Loop().HasStep(FrameScheduler::Phase, FrameScheduler::StepName));

        auto next = Yield();
        EXPECT_TRUE(Engine::Instance().Loop().HasStep(FrameScheduler::Phase, FrameScheduler::StepName));
        EXPECT_EQ(FrameScheduler::PendingCount(), 1u);
        driver.Step();
        EXPECT_TRUE(next.IsCompletedSuccessfully());

        HoldAcrossDelay(count).Forget();
        EXPECT_EQ(*count, 1);
    }
    // The driver's own reset at the end of a test drops what the test left pending.
    EXPECT_EQ(*count, 0);
}

TEST(TaskLifetimeTest, EnsureInstalledIsIdempotent) {
    FrameDriver driver;
    FrameScheduler::EnsureInstalled();
    FrameScheduler::EnsureInstalled();
    const auto steps = Engine::Instance().Loop().GetSteps(FrameScheduler::Phase);
    EXPECT_EQ(std::count_if(steps.begin(), steps.end(),
                            [](const FrameStep& s) { return s.name == FrameScheduler::StepName; }),
              1);
}

TEST(TaskLifetimeTest, ASourceDroppedOnAnotherThreadTearsDownOnTheMainThread) {
    FrameDriver driver;
    auto count = std::make_shared<int>(0);
    std::optional<TaskCompletionSource<>> source(std::in_place);
    auto task = HoldAcross(source->GetTask(), count);
    std::thread worker([moved = std::move(*source)]() mutable {
        TaskCompletionSource<> last = std::move(moved);
    });
    source.reset();
    worker.join();
    EXPECT_EQ(*count, 1);
    driver.Step();
    EXPECT_EQ(*count, 0);
}
