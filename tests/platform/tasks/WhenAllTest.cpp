#include "platform/tasks/WhenAll.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/engine/FrameDriver.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/FrameAwaiters.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/WhenAny.h"

using namespace platform;

namespace {

Task<int> ValueAfterFrames(int frames, int value) {
    co_await DelayFrame(frames);
    co_return value;
}

Task<int> FailAfterFrames(int frames, std::string message) {
    co_await DelayFrame(frames);
    throw InvalidOperationException(message);
}

Task<std::string> MessageOf(Task<> task) {
    try {
        co_await task;
    } catch (const Exception& e) {
        co_return e.Message();
    }
    co_return "ok";
}

template <typename T>
Task<> Discard(Task<T> task) {
    co_await task;
}

}  // namespace

TEST(WhenAllTest, GivesEveryResultInOrderOnceAllSucceeded) {
    FrameDriver driver;
    auto all = WhenAll(std::vector<Task<int>>{ValueAfterFrames(3, 1), ValueAfterFrames(1, 2),
                                              Task<int>::FromResult(3)});
    driver.Step(2);
    EXPECT_FALSE(all.IsCompleted());
    driver.Step();
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));

    auto variadic = WhenAll(ValueAfterFrames(1, 7), Task<int>::FromResult(8));
    driver.Step();
    EXPECT_EQ(variadic.Result(), (std::vector<int>{7, 8}));
}

TEST(WhenAllTest, TheFirstFailureCompletesItAtOnce) {
    FrameDriver driver;
    TaskCompletionSource<int> never;
    auto all = WhenAll(std::vector<Task<int>>{FailAfterFrames(2, "second"), never.GetTask(),
                                              FailAfterFrames(1, "first")});
    driver.Step();
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_EQ(MessageOf(Discard(all)).Result(), "first");
    driver.Step();
    EXPECT_EQ(MessageOf(Discard(all)).Result(), "first");

    auto canceled = WhenAll(Task<>::FromCanceled(), Task<>::FromException(IOException()));
    EXPECT_TRUE(canceled.IsCanceled());
}

TEST(WhenAllTest, VoidAndMixedTasks) {
    FrameDriver driver;
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).Result().empty());

    TaskCompletionSource<std::string> text;
    Task<> mixed = WhenAll(Yield(), text.GetTask(), ValueAfterFrames(2, 0));
    driver.Step(2);
    EXPECT_FALSE(mixed.IsCompleted());
    text.SetResult("done");
    EXPECT_TRUE(mixed.IsCompletedSuccessfully());

    auto failing = WhenAll(Yield(), Discard(FailAfterFrames(1, "mixed failure")));
    driver.Step();
    EXPECT_EQ(MessageOf(failing).Result(), "mixed failure");
}

TEST(WhenAllTest, ATokenCancelsTheWaitInTheNextFrame) {
    FrameDriver driver;
    CancellationTokenSource source;
    TaskCompletionSource<int> never;
    auto all = WhenAll(std::vector<Task<int>>{never.GetTask()}, source.Token());
    auto allVoid = WhenAll(std::vector<Task<>>{Delay(5.0)}, source.Token());
    source.Cancel();
    EXPECT_FALSE(all.IsCompleted());
    driver.Step();
    EXPECT_TRUE(all.IsCanceled());
    EXPECT_TRUE(allVoid.IsCanceled());
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>{never.GetTask()}, source.Token()).IsCanceled());

    // Once complete, a later cancellation changes nothing.
    CancellationTokenSource late;
    auto done = WhenAll(std::vector<Task<int>>{Task<int>::FromResult(1)}, late.Token());
    late.Cancel();
    driver.Step();
    EXPECT_TRUE(done.IsCompletedSuccessfully());
}

TEST(WhenAnyTest, TheFirstToCompleteWins) {
    FrameDriver driver;
    auto any = WhenAny(std::vector<Task<int>>{ValueAfterFrames(3, 10), ValueAfterFrames(1, 20)});
    driver.Step();
    EXPECT_EQ(any.Result(), (std::pair<std::size_t, int>{1, 20}));

    // Named first: argument evaluation order would decide which wait is scheduled first.
    auto slow = Delay(10.0);
    auto yield = Yield();
    auto value = ValueAfterFrames(1, 0);
    auto index = WhenAny(slow, yield, value);
    driver.Step();
    EXPECT_EQ(index.Result(), 1u);

    auto already = WhenAny(std::vector<Task<>>{Yield(), Task<>::CompletedTask(), Task<>::CompletedTask()});
    EXPECT_EQ(already.Result(), 1u);
}

TEST(WhenAnyTest, AFailureOfTheFirstToCompleteIsItsResult) {
    FrameDriver driver;
    auto any = WhenAny(std::vector<Task<int>>{ValueAfterFrames(2, 1), FailAfterFrames(1, "lost")});
    driver.Step();
    EXPECT_EQ(MessageOf(Discard(any)).Result(), "lost");
    driver.Step();
    EXPECT_TRUE(any.IsFaulted());

    EXPECT_THROW(WhenAny(std::vector<Task<>>{}).Forget(), ArgumentException);
    EXPECT_THROW(WhenAny(std::vector<Task<int>>{}).Forget(), ArgumentException);
}

TEST(WhenAnyTest, ATokenCancelsTheWaitInTheNextFrame) {
    FrameDriver driver;
    CancellationTokenSource source;
    auto any = WhenAny(std::vector<Task<>>{Delay(5.0)}, source.Token());
    source.Cancel();
    EXPECT_FALSE(any.IsCompleted());
    driver.Step();
    EXPECT_TRUE(any.IsCanceled());
}
