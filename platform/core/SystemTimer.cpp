#include "platform/core/SystemTimer.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/Exception.h"

namespace platform {

struct SystemTimer::State {
    explicit State(double ms) : interval(ms) {}

    const std::chrono::duration<double, std::milli> interval;
    Event<> elapsed;
    std::mutex mutex;
    std::condition_variable wake;
    bool autoReset = true;
    bool enabled = false;
    bool disposed = false;
    std::uint64_t generation = 0;
    std::thread worker;

    static void Run(const std::shared_ptr<State>& self) {
        std::unique_lock lock(self->mutex);
        while (!self->disposed) {
            if (!self->enabled) {
                self->wake.wait(lock, [&] { return self->enabled || self->disposed; });
                continue;
            }
            const auto generation = self->generation;
            const auto due =
                std::chrono::steady_clock::now() +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(self->interval);
            if (self->wake.wait_until(lock, due, [&] {
                    return self->disposed || self->generation != generation;
                }))
                continue;
            if (!self->autoReset) self->enabled = false;
            lock.unlock();
            self->elapsed.Raise();
            lock.lock();
        }
    }
};

SystemTimer::SystemTimer(double intervalMilliseconds)
    : state_(std::make_shared<State>(intervalMilliseconds)) {
    if (!(intervalMilliseconds > 0))
        throw ArgumentException("'" + std::to_string(intervalMilliseconds) +
                                    "' is not a valid value for 'Interval'.",
                                "value");
}

SystemTimer::~SystemTimer() { Dispose(); }

Event<>& SystemTimer::Elapsed() { return state_->elapsed; }

double SystemTimer::Interval() const { return state_->interval.count(); }

bool SystemTimer::AutoReset() const {
    std::lock_guard lock(state_->mutex);
    return state_->autoReset;
}

void SystemTimer::SetAutoReset(bool autoReset) {
    std::lock_guard lock(state_->mutex);
    state_->autoReset = autoReset;
}

bool SystemTimer::Enabled() const {
    std::lock_guard lock(state_->mutex);
    return state_->enabled;
}

void SystemTimer::Start() {
    std::lock_guard lock(state_->mutex);
    if (state_->disposed) throw ObjectDisposedException();
    if (state_->enabled) return;
    state_->enabled = true;
    ++state_->generation;
    if (!state_->worker.joinable())
        state_->worker = std::thread([self = state_] { State::Run(self); });
    state_->wake.notify_all();
}

void SystemTimer::Stop() {
    std::lock_guard lock(state_->mutex);
    state_->enabled = false;
    ++state_->generation;
    state_->wake.notify_all();
}

void SystemTimer::Dispose() {
    std::thread worker;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->disposed) return;
        state_->disposed = true;
        state_->enabled = false;
        state_->wake.notify_all();
        worker = std::move(state_->worker);
    }
    if (!worker.joinable()) return;
    if (worker.get_id() == std::this_thread::get_id())
        worker.detach();  // disposed from its own handler: the loop ends when it returns
    else
        worker.join();
}

}  // namespace platform
