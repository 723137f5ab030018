#include "platform/tasks/CancellationToken.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/engine/FrameDriver.h"
#include "platform/tasks/CancellationTokenSource.h"

using namespace platform;

TEST(CancellationTokenTest, NoneIsNeverCancelled) {
    const CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    bool ran = false;
    auto registration = none.Register([&] { ran = true; });
    EXPECT_FALSE(registration.Unregister());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(none == CancellationToken());
}

TEST(CancellationTokenTest, CancelRunsTheRegisteredCallbacksNewestFirstAndOnlyOnce) {
    CancellationTokenSource source;
    const auto token = source.Token();
    EXPECT_TRUE(token.CanBeCanceled());
    std::vector<std::string> calls;
    auto first = token.Register([&] { calls.push_back("first"); });
    auto second = token.Register([&] { calls.push_back("second"); });
    auto removed = token.Register([&] { calls.push_back("removed"); });
    EXPECT_TRUE(removed.Unregister());
    {
        auto dropped = token.Register([&] { calls.push_back("dropped"); });
    }

    source.Cancel();
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
    EXPECT_FALSE(first.Unregister());
}

TEST(CancellationTokenTest, RegisteringOnACancelledTokenRunsTheCallbackAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    int runs = 0;
    auto registration = source.Token().Register([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_THROW(source.Token().Register({}), ArgumentNullException);
}

TEST(CancellationTokenTest, EveryCallbackRunsBeforeTheFirstFailureIsRethrown) {
    CancellationTokenSource source;
    std::vector<std::string> calls;
    auto a = source.Token().Register([&] { calls.push_back("a"); });
    auto b = source.Token().Register([&] {
        calls.push_back("b");
        throw std::runtime_error("b failed");
    });
    auto c = source.Token().Register([&] {
        calls.push_back("c");
        throw std::runtime_error("c failed");
    });
    try {
        source.Cancel();
        FAIL() << "Cancel should rethrow";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "c failed");
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "b", "a"}));
}

TEST(CancellationTokenTest, ACallbackMayDisposeItsOwnRegistration) {
    CancellationTokenSource source;
    CancellationTokenRegistration self;
    bool ran = false;
    self = source.Token().Register([&] {
        ran = true;
        self.Dispose();
    });
    source.Cancel();
    EXPECT_TRUE(ran);
}

TEST(CancellationTokenTest, DisposeWaitsForACallbackRunningOnAnotherThread) {
    CancellationTokenSource source;
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    bool release = false;
    std::atomic<bool> finished{false};
    auto registration = source.Token().Register([&] {
        std::unique_lock lock(mutex);
        started = true;
        changed.notify_all();
        changed.wait_for(lock, std::chrono::seconds(5), [&] { return release; });
        finished = true;
    });
    std::thread canceller([&] { source.Cancel(); });
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(5), [&] { return started; }));
        release = true;
        changed.notify_all();
    }
    registration.Dispose();
    EXPECT_TRUE(finished);
    canceller.join();
}

TEST(CancellationTokenTest, CancelFromAnotherThreadIsSeenByTokens) {
    CancellationTokenSource source;
    std::atomic<int> runs{0};
    auto registration = source.Token().Register([&] { ++runs; });
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) threads.emplace_back([source] { source.Cancel(); });
    for (auto& t : threads) t.join();
    EXPECT_TRUE(source.Token().IsCancellationRequested());
    EXPECT_EQ(runs, 1);
}

TEST(CancellationTokenTest, ALinkedSourceFollowsAnyOfItsParents) {
    CancellationTokenSource a;
    CancellationTokenSource b;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token(), CancellationToken::None());
    EXPECT_FALSE(linked.IsCancellationRequested());
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());

    // A linked source created over a cancelled token starts cancelled.
    auto late = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
    EXPECT_TRUE(late.IsCancellationRequested());

    // Cancelling the child leaves the parent alone.
    CancellationTokenSource parent;
    auto child = CancellationTokenSource::CreateLinkedTokenSource(parent.Token());
    child.Cancel();
    EXPECT_FALSE(parent.IsCancellationRequested());
}

TEST(CancellationTokenTest, ATokenOfALinkedSourceWorksAfterTheSourceHandleIsGone) {
    CancellationTokenSource parent;
    const auto token = CancellationTokenSource::CreateLinkedTokenSource(parent.Token()).Token();
    parent.Cancel();
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST(CancellationTokenTest, DisposedSourceRefusesUseButItsTokensStayReadable) {
    CancellationTokenSource parent;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(parent.Token());
    const auto token = linked.Token();
    bool ran = false;
    auto registration = token.Register([&] { ran = true; });
    linked.Dispose();
    linked.Dispose();

    EXPECT_THROW(linked.Cancel(), ObjectDisposedException);
    EXPECT_THROW(linked.Token(), ObjectDisposedException);
    EXPECT_THROW(linked.CancelAfter(1.0), ObjectDisposedException);
    parent.Cancel();
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_FALSE(ran);
    auto late = token.Register([&] { ran = true; });
    EXPECT_FALSE(ran);
}

TEST(CancellationTokenTest, CancelAfterFiresFromTheFrameLoopOnRealTime) {
    FrameDriver driver(0.25);
    CancellationTokenSource source;
    source.CancelAfter(1.0);
    Time::SetTimeScale(0.0f);  // game time stands still; real time does not
    driver.Step(3);
    EXPECT_FALSE(source.IsCancellationRequested());
    driver.Step();
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST(CancellationTokenTest, CancelAfterAgainRestartsTheWait) {
    FrameDriver driver(0.25);
    CancellationTokenSource source;
    source.CancelAfter(1.0);
    driver.Step(2);
    source.CancelAfter(1.0);
    driver.Step(3);
    EXPECT_FALSE(source.IsCancellationRequested());
    driver.Step();
    EXPECT_TRUE(source.IsCancellationRequested());

    CancellationTokenSource disposed;
    disposed.CancelAfter(0.5);
    const auto token = disposed.Token();
    disposed.Dispose();
    driver.Step(4);
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_THROW(source.CancelAfter(-1.0), ArgumentOutOfRangeException);
}
