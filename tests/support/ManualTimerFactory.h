#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "hub/core/ITimerFactory.h"
#include "platform/core/Exception.h"

namespace testsupport {

// A system timer that ticks when the test says, on a thread of its own as the
// real one does.
class ManualSystemTimer final : public hub::ITimer {
public:
    explicit ManualSystemTimer(std::int32_t intervalSeconds) : intervalSeconds(intervalSeconds) {}

    platform::Event<>& OnEnd() override { return onEnd_; }
    bool Running() const override { return running_; }
    void Start() override {
        if (disposed_) throw platform::ObjectDisposedException();
        running_ = true;
    }
    void Stop() override { running_ = false; }
    void Dispose() override {
        disposed_ = true;
        running_ = false;
    }
    bool Disposed() const { return disposed_; }

    // One tick on another thread, waited for; false (no tick) while stopped.
    bool Tick() {
        if (!running_) return false;
        std::thread tick([this] { onEnd_.Raise(); });
        tick.join();
        return true;
    }

    const std::int32_t intervalSeconds;

private:
    platform::Event<> onEnd_;
    std::atomic<bool> running_{false};
    std::atomic<bool> disposed_{false};
};

class ManualTimerFactory final : public hub::ITimerFactory {
public:
    std::shared_ptr<hub::ITimer> NewOnSystem(std::int32_t intervalSeconds) override {
        auto timer = std::make_shared<ManualSystemTimer>(intervalSeconds);
        std::lock_guard lock(mutex_);
        made_.push_back(timer);
        return timer;
    }
    std::shared_ptr<hub::ITimer> NewOnRoutine(hub::TimerConfiguration) override {
        throw platform::NotSupportedException("Only system timers are simulated here.");
    }

    // The timer made last; it outlives its owner so a test can tick a disposed one.
    std::shared_ptr<ManualSystemTimer> Last() {
        std::lock_guard lock(mutex_);
        return made_.empty() ? nullptr : made_.back();
    }

private:
    std::mutex mutex_;
    std::vector<std::shared_ptr<ManualSystemTimer>> made_;
};

}  // namespace testsupport
