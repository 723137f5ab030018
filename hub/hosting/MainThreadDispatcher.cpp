#include "hub/hosting/MainThreadDispatcher.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/core/MpscQueue.h"
#include "platform/engine/Engine.h"

namespace hub {

namespace {

using ActionQueue = platform::MpscQueue<std::function<void()>>;

// The queue is swapped only at start-up, before any producer thread exists.
std::shared_ptr<ActionQueue>& Queue() {
    static auto queue = std::make_shared<ActionQueue>();
    return queue;
}

std::atomic<bool> _initialized{false};
std::mutex installMutex;

constexpr const char* StepName = "MainThreadDispatcher";

}  // namespace

void MainThreadDispatcher::RunOnMainThread(std::function<void()> action) {
    if (!_initialized.load(std::memory_order_acquire)) Install();
    Queue()->Push(std::move(action));
}

void MainThreadDispatcher::ResetStatic() {
    Queue() = std::make_shared<ActionQueue>();
    _initialized = false;
}

void MainThreadDispatcher::InitializeOnLoad() { Install(); }

void MainThreadDispatcher::Install() {
    std::lock_guard lock(installMutex);
    if (_initialized.load()) return;
    _initialized = true;
    auto& loop = platform::Engine::Instance().Loop();
    auto steps = loop.GetSteps(platform::FramePhase::Update);
    steps.push_back({StepName, &MainThreadDispatcher::Drain});
    loop.SetSteps(platform::FramePhase::Update, std::move(steps));
}

void MainThreadDispatcher::Drain() {
    const auto queue = Queue();
    while (auto action = queue->TryPop()) {
        if (*action) (*action)();
    }
}

}  // namespace hub
