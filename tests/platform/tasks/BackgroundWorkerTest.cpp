#include "platform/tasks/BackgroundWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/engine/FrameDriver.h"

using namespace platform;

namespace {

Task<std::thread::id> ResumedOn(Task<int> work, int* result) {
    *result = co_await work;
    co_return std::this_thread::get_id();
}

}  // namespace

TEST(BackgroundWorkerTest, RunsJobsInOrderOffTheCallersThreadAndAwaitersResumeOnTheMainThread) {
    FrameDriver driver;
    BackgroundWorker worker;
    std::vector<int> order;
    std::thread::id jobThread;
    for (int i = 0; i < 5; ++i)
        worker.Run([&order, &jobThread, i] {
            jobThread = std::this_thread::get_id();
            order.push_back(i);
        });
    // The job waits until the coroutine awaits its task: done before that, the await
    // would go on at once without any frame.
    std::promise<void> awaiting;
    auto job = [gate = awaiting.get_future().share()] {
        gate.wait();
        return 42;
    };
    int result = 0;
    const auto resumed = ResumedOn(worker.RunAsync<int>(job), &result);
    awaiting.set_value();
    worker.WaitUntilIdle();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_NE(jobThread, std::this_thread::get_id());
    EXPECT_FALSE(resumed.IsCompleted()) << "completions wait for a frame";

    driver.Step();
    ASSERT_TRUE(resumed.IsCompletedSuccessfully());
    EXPECT_EQ(result, 42);
    EXPECT_EQ(resumed.Result(), std::this_thread::get_id());
}

TEST(BackgroundWorkerTest, AFailingJobFailsItsTaskAndTheWorkerGoesOn) {
    FrameDriver driver;
    BackgroundWorker worker;
    const auto failed = worker.RunAsync<void>([] { throw InvalidOperationException("broken"); });
    const auto next = worker.RunAsync<int>([] { return 7; });
    worker.WaitUntilIdle();
    driver.Step();
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), InvalidOperationException);
    ASSERT_TRUE(next.IsCompletedSuccessfully());
    EXPECT_EQ(next.Result(), 7);
}

TEST(BackgroundWorkerTest, WaitingForIdleWaitsForTheRunningJobAndGoingAwayFinishesTheQueue) {
    std::promise<void> release;
    std::atomic<int> done{0};
    {
        BackgroundWorker worker;
        worker.Run([gate = release.get_future().share(), &done] {
            gate.wait();
            ++done;
        });
        worker.Run([&done] { ++done; });
        auto waiter = std::async(std::launch::async, [&worker] { worker.WaitUntilIdle(); });
        EXPECT_EQ(waiter.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
        release.set_value();
        waiter.get();
        EXPECT_EQ(done.load(), 2);
        worker.Run([&done] { ++done; });
    }
    EXPECT_EQ(done.load(), 3) << "queued jobs run before the worker goes";
}
