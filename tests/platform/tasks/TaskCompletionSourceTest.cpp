#include "platform/tasks/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "platform/engine/FrameDriver.h"
#include "tests/platform/tasks/TaskProbe.h"

using namespace platform;
using tasktest::Probe;

namespace {

Task<int> Record(Task<int> input, std::shared_ptr<Probe> probe) {
    try {
        const int value = co_await input;
        probe->Resumed();
        co_return value;
    } catch (const OperationCanceledException&) {
        probe->canceled = true;
        probe->Resumed();
        throw;
    }
}

}  // namespace

TEST(TaskCompletionSourceTest, CompletesOnceAndReportsLaterAttempts) {
    FrameDriver driver;
    TaskCompletionSource<int> source;
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(IOException())));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_THROW(source.SetResult(3), InvalidOperationException);
    EXPECT_THROW(source.SetException(std::make_exception_ptr(IOException())), InvalidOperationException);
    EXPECT_THROW(source.SetCanceled(), InvalidOperationException);
    EXPECT_EQ(source.GetTask().Result(), 1);
    EXPECT_THROW(source.TrySetException(nullptr), ArgumentNullException);
}

TEST(TaskCompletionSourceTest, EachCompletionKindReachesTheAwaiterSynchronouslyOnTheMainThread) {
    FrameDriver driver;
    TaskCompletionSource<> failed;
    TaskCompletionSource<> canceled;
    TaskCompletionSource<> canceledByException;
    TaskCompletionSource<> succeeded;
    failed.SetException(std::make_exception_ptr(IOException("no disk")));
    canceled.SetCanceled();
    canceledByException.SetException(std::make_exception_ptr(OperationCanceledException()));
    succeeded.SetResult();
    EXPECT_TRUE(failed.GetTask().IsFaulted());
    EXPECT_THROW(failed.GetTask().Result(), IOException);
    EXPECT_TRUE(canceled.GetTask().IsCanceled());
    EXPECT_TRUE(canceledByException.GetTask().IsCanceled());
    EXPECT_TRUE(succeeded.GetTask().IsCompletedSuccessfully());

    TaskCompletionSource<int> source;
    auto probe = std::make_shared<Probe>();
    auto task = Record(source.GetTask(), probe);
    source.SetCanceled();
    EXPECT_TRUE(probe->resumed);
    EXPECT_TRUE(probe->canceled);
    EXPECT_TRUE(task.IsCanceled());
}

TEST(TaskCompletionSourceTest, CompletionOnAnotherThreadResumesTheAwaiterOnTheMainThread) {
    FrameDriver driver;
    TaskCompletionSource<int> source;
    auto probe = std::make_shared<Probe>();
    auto task = Record(source.GetTask(), probe);

    std::thread worker([source] { source.SetResult(7); });
    worker.join();
    EXPECT_TRUE(source.GetTask().IsCompleted());
    EXPECT_FALSE(probe->resumed);

    ASSERT_TRUE(driver.RunUntil([&] { return probe->resumed; }, 5));
    EXPECT_EQ(probe->thread, std::this_thread::get_id());
    EXPECT_EQ(task.Result(), 7);
}

TEST(TaskCompletionSourceTest, ManySourcesCompletedConcurrentlyAllResumeOnTheMainThread) {
    FrameDriver driver;
    constexpr int Count = 200;
    std::vector<TaskCompletionSource<int>> sources(Count);
    std::vector<std::shared_ptr<Probe>> probes;
    std::vector<Task<int>> tasks;

    std::thread worker([sources] {
        for (int i = 0; i < Count; ++i) sources[i].TrySetResult(i);
    });
    // Awaiting while the worker completes: some awaiters find their source done, some park.
    for (int i = 0; i < Count; ++i) {
        probes.push_back(std::make_shared<Probe>());
        tasks.push_back(Record(sources[i].GetTask(), probes.back()));
    }
    worker.join();

    ASSERT_TRUE(driver.RunUntil(
        [&] {
            for (const auto& p : probes)
                if (!p->resumed) return false;
            return true;
        },
        5));
    for (int i = 0; i < Count; ++i) {
        EXPECT_EQ(probes[i]->thread, std::this_thread::get_id());
        EXPECT_EQ(tasks[i].Result(), i);
    }
}
