/*
 * Chooses scripted answers for a simulated service and runs its callbacks late. SimulatedAnswers
 * logs calls and picks answers under one mutex; SimulatedDelivery turns an answer's delay into a
 * detached task, cancelled when the delivery object is destroyed.
 */
#include "platform/sdk/SimulatedAnswer.h"

#include "platform/tasks/FrameAwaiters.h"
#include "platform/tasks/Task.h"

namespace platform {

void SimulatedAnswers::SetDefault(const std::string& operation, SimulatedAnswer answer) {
    std::lock_guard lock(mutex_);
    defaults_[operation] = std::move(answer);
}

void SimulatedAnswers::Push(const std::string& operation, SimulatedAnswer answer) {
    std::lock_guard lock(mutex_);
    queued_[operation].push_back(std::move(answer));
}

// Queued answers go first in, first out, then the default; with neither, the call succeeds after
// one frame. An empty detail logs the bare operation, otherwise "operation(detail)".
SimulatedAnswer SimulatedAnswers::Next(const std::string& operation, const std::string& detail) {
    std::lock_guard lock(mutex_);
    calls_.push_back(detail.empty() ? operation : operation + "(" + detail + ")");
    auto& queue = queued_[operation];
    if (!queue.empty()) {
        SimulatedAnswer answer = std::move(queue.front());
        queue.pop_front();
        return answer;
    }
    const auto found = defaults_.find(operation);
    return found != defaults_.end() ? found->second : SimulatedAnswer::Success();
}

void SimulatedAnswers::Record(const std::string& operation, const std::string& detail) {
    std::lock_guard lock(mutex_);
    calls_.push_back(detail.empty() ? operation : operation + "(" + detail + ")");
}

// Returns a copy, so the caller reads it without holding the lock.
std::vector<std::string> SimulatedAnswers::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void SimulatedAnswers::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

namespace {

// Positive seconds win over frames. The parameters are taken by value because the coroutine
// outlives the call that started it.
Task<> DeliverLater(SimulatedAnswer answer, std::function<void()> action, CancellationToken token) {
    if (answer.seconds > 0.0) {
        co_await Delay(answer.seconds, DelayType::Realtime, token);
    } else {
        co_await DelayFrame(answer.frames, token);
    }
    action();
}

}  // namespace

SimulatedDelivery::~SimulatedDelivery() { cts_.Cancel(); }

void SimulatedDelivery::After(const SimulatedAnswer& answer, std::function<void()> action) {
    if (answer.kind == SimulatedAnswer::Kind::Never) return;
    DeliverLater(answer, std::move(action), cts_.Token()).Forget();
}

}  // namespace platform
