#include "platform/tasks/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/FrameDriver.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "tests/platform/tasks/TaskProbe.h"

using namespace platform;
using tasktest::Alive;
using tasktest::Probe;

namespace {

Task<int> AddOne(Task<int> input, std::shared_ptr<std::vector<std::string>> trace) {
    trace->push_back("started");
    const int value = co_await input;
    trace->push_back("resumed");
    co_return value + 1;
}

Task<> Fail(Task<> input) {
    co_await input;
    throw InvalidOperationException("broken");
}

Task<std::string> CatchMessage(Task<> input) {
    try {
        co_await input;
    } catch (const Exception& e) {
        co_return e.Message();
    }
    co_return "no failure";
}

Task<> ThrowCanceled() {
    throw OperationCanceledException();
    co_return;
}

Task<int> Immediate(int value) { co_return value; }

Task<int> Increment(Task<int> input) { co_return co_await input + 1; }

Task<> Hold(Task<> input, std::shared_ptr<int> count) {
    Alive alive(std::move(count));
    co_await input;
}

}  // namespace

TEST(TaskTest, RunsEagerlyUpToTheFirstSuspensionAndResumesWithTheResult) {
    FrameDriver driver;
    TaskCompletionSource<int> source;
    auto trace = std::make_shared<std::vector<std::string>>();

    auto task = AddOne(source.GetTask(), trace);
    EXPECT_EQ(*trace, std::vector<std::string>{"started"});
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(task.Status(), TaskStatus::Pending);

    source.SetResult(41);
    EXPECT_EQ(*trace, (std::vector<std::string>{"started", "resumed"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 42);
}

TEST(TaskTest, AwaitingACompletedTaskContinuesWithoutSuspending) {
    auto trace = std::make_shared<std::vector<std::string>>();
    auto task = AddOne(Task<int>::FromResult(1), trace);
    EXPECT_EQ(*trace, (std::vector<std::string>{"started", "resumed"}));
    EXPECT_EQ(task.Result(), 2);
    EXPECT_EQ(Immediate(5).Result(), 5);
}

TEST(TaskTest, FailuresPropagateThroughAwaits) {
    FrameDriver driver;
    TaskCompletionSource<> source;
    auto failing = Fail(source.GetTask());
    auto caught = CatchMessage(failing);
    EXPECT_FALSE(caught.IsCompleted());

    source.SetResult();
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_FALSE(failing.IsCanceled());
    EXPECT_THROW(failing.Result(), InvalidOperationException);
    EXPECT_NE(failing.Exception(), nullptr);
    EXPECT_EQ(caught.Result(), "broken");
}

TEST(TaskTest, AnOperationCanceledExceptionMakesTheTaskCanceled) {
    auto task = ThrowCanceled();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_THROW(task.Result(), OperationCanceledException);
    EXPECT_EQ(CatchMessage(task).Result(), "The operation was canceled.");
}

TEST(TaskTest, ResultOfARunningTaskThrowsInvalidOperation) {
    FrameDriver driver;
    TaskCompletionSource<int> source;
    const auto task = source.GetTask();
    EXPECT_THROW(task.Result(), InvalidOperationException);
    EXPECT_EQ(task.Exception(), nullptr);
}

TEST(TaskTest, ReadyMadeTasks) {
    struct Case {
        const char* name;
        Task<int> task;
        TaskStatus status;
    };
    const std::vector<Case> cases{
        {"FromResult", Task<int>::FromResult(3), TaskStatus::RanToCompletion},
        {"FromException", Task<int>::FromException(FormatException()), TaskStatus::Faulted},
        {"FromException(ptr)",
         Task<int>::FromException(std::make_exception_ptr(IOException())), TaskStatus::Faulted},
        {"FromException(canceled)", Task<int>::FromException(OperationCanceledException()),
         TaskStatus::Canceled},
        {"FromCanceled", Task<int>::FromCanceled(), TaskStatus::Canceled},
        {"default", Task<int>(), TaskStatus::RanToCompletion},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.task.Status(), c.status);
        EXPECT_TRUE(c.task.IsCompleted());
    }
    EXPECT_EQ(Task<int>().Result(), 0);
    EXPECT_TRUE(Task<>::CompletedTask().IsCompletedSuccessfully());
    EXPECT_NO_THROW(Task<>().Result());
    EXPECT_THROW(Task<>::FromException(FormatException()).Result(), FormatException);
    EXPECT_TRUE(Task<>::FromCanceled().IsCanceled());
}

TEST(TaskTest, OneTaskServesSeveralAwaitersAndCopies) {
    FrameDriver driver;
    TaskCompletionSource<int> source;
    const auto shared = source.GetTask();
    auto copy = shared;
    auto trace = std::make_shared<std::vector<std::string>>();
    auto first = AddOne(shared, trace);
    auto second = AddOne(copy, trace);

    source.SetResult(10);
    EXPECT_EQ(first.Result(), 11);
    EXPECT_EQ(second.Result(), 11);
    EXPECT_TRUE(copy == shared);
    EXPECT_EQ(shared.Result(), 10);
}

TEST(TaskTest, ContinueWithRunsAtCompletionOrAtOnce) {
    FrameDriver driver;
    TaskCompletionSource<int> source;
    std::vector<int> seen;
    source.GetTask().ContinueWith([&](Task<int> done) { seen.push_back(done.Result()); });
    EXPECT_TRUE(seen.empty());
    source.SetResult(4);
    Task<int>::FromResult(5).ContinueWith([&](Task<int> done) { seen.push_back(done.Result()); });
    EXPECT_EQ(seen, (std::vector<int>{4, 5}));
}

TEST(TaskTest, AFrameLivesWithoutItsTaskAndIsFreedWhenDone) {
    FrameDriver driver;
    auto count = std::make_shared<int>(0);
    TaskCompletionSource<> source;
    Hold(source.GetTask(), count).Forget();
    Hold(Task<>::CompletedTask(), count).Forget();
    EXPECT_EQ(*count, 1);

    source.SetResult();
    EXPECT_EQ(*count, 0);
}

TEST(TaskTest, ALongChainOfAwaitersCompletesWithoutGrowingTheStack) {
    FrameDriver driver;
    constexpr int kLinks = 100000;
    TaskCompletionSource<int> source;
    Task<int> chain = source.GetTask();
    for (int i = 0; i < kLinks; ++i) chain = Increment(chain);
    EXPECT_FALSE(chain.IsCompleted());

    source.SetResult(0);
    ASSERT_TRUE(chain.IsCompleted()) << "completes within the completing call";
    EXPECT_EQ(chain.Result(), kLinks);
}
