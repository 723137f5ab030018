#include "hub/runtime/RoutineRunner.h"

#include "platform/core/Exception.h"

namespace hub {

RoutineRunner::RoutineRunner() : state_(std::make_shared<State>()) {}

RoutineRunner::~RoutineRunner() { StopAllRoutines(); }

RoutineHandle RoutineRunner::StartRoutine(Routine routine) {
    const RoutineHandle handle = ++state_->last;
    auto& source = state_->running[handle];
    Drive(state_, handle, std::move(routine), source.Token()).Forget();
    return handle;
}

void RoutineRunner::StopRoutine(RoutineHandle handle) {
    const auto it = state_->running.find(handle);
    if (it == state_->running.end()) return;
    auto source = std::move(it->second);
    state_->running.erase(it);
    source.Cancel();
    source.Dispose();
}

void RoutineRunner::StopAllRoutines() {
    auto running = std::move(state_->running);
    state_->running.clear();
    for (auto& [handle, source] : running) {
        source.Cancel();
        source.Dispose();
    }
}

std::size_t RoutineRunner::RunningCount() const { return state_->running.size(); }

platform::Task<> RoutineRunner::Drive(std::shared_ptr<State> state, RoutineHandle handle,
                                      Routine routine, platform::CancellationToken token) {
    struct Finish {
        State& state;
        RoutineHandle handle;
        ~Finish() { state.running.erase(handle); }
    } finish{*state, handle};
    try {
        co_await routine(token);
    } catch (const platform::OperationCanceledException&) {
        // Stopping a routine is not a failure.
    }
}

}  // namespace hub
