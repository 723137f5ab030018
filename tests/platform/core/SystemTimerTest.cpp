#include "platform/core/SystemTimer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/core/Exception.h"

namespace {

using namespace std::chrono_literals;

struct TickLog {
    std::mutex mutex;
    std::condition_variable changed;
    int ticks = 0;
    std::thread::id thread;

    void Tick() {
        std::lock_guard lock(mutex);
        ++ticks;
        thread = std::this_thread::get_id();
        changed.notify_all();
    }
    bool WaitFor(int count, std::chrono::milliseconds limit = 5s) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, limit, [&] { return ticks >= count; });
    }
};

TEST(SystemTimerTest, RepeatsOnItsOwnThreadUntilStopped) {
    TickLog log;
    platform::SystemTimer timer(5);
    timer.Elapsed().Add([&] { log.Tick(); });
    EXPECT_FALSE(timer.Enabled());

    timer.Start();
    ASSERT_TRUE(log.WaitFor(3));
    EXPECT_NE(log.thread, std::this_thread::get_id());

    timer.Stop();
    EXPECT_FALSE(timer.Enabled());
}

TEST(SystemTimerTest, OneShotDisablesItselfAfterItsTick) {
    TickLog log;
    platform::SystemTimer timer(5);
    timer.SetAutoReset(false);
    timer.Elapsed().Add([&] { log.Tick(); });
    timer.Start();
    ASSERT_TRUE(log.WaitFor(1));
    EXPECT_FALSE(log.WaitFor(2, 50ms));
    EXPECT_FALSE(timer.Enabled());
}

TEST(SystemTimerTest, DisposeFromItsOwnHandlerEndsTheTimer) {
    TickLog log;
    auto timer = std::make_unique<platform::SystemTimer>(5);
    timer->Elapsed().Add([&] {
        timer->Dispose();
        log.Tick();
    });
    timer->Start();
    ASSERT_TRUE(log.WaitFor(1));
    EXPECT_FALSE(log.WaitFor(2, 50ms));
    timer.reset();
}

TEST(SystemTimerTest, RefusesANonPositiveInterval) {
    EXPECT_THROW(platform::SystemTimer(0), platform::ArgumentException);
}

}  // namespace
