#include "platform/engine/FrameLoop.h"

#include <algorithm>
#include <exception>

#include "platform/engine/EngineLog.h"

namespace platform {

std::vector<FrameStep> FrameLoop::GetSteps(FramePhase phase) const {
    return phases_[static_cast<std::size_t>(phase)];
}

void FrameLoop::SetSteps(FramePhase phase, std::vector<FrameStep> steps) {
    phases_[static_cast<std::size_t>(phase)] = std::move(steps);
}

void FrameLoop::AppendStep(FramePhase phase, FrameStep step) {
    phases_[static_cast<std::size_t>(phase)].push_back(std::move(step));
}

void FrameLoop::PrependStep(FramePhase phase, FrameStep step) {
    auto& steps = phases_[static_cast<std::size_t>(phase)];
    steps.insert(steps.begin(), std::move(step));
}

bool FrameLoop::RemoveStep(FramePhase phase, std::string_view name) {
    auto& steps = phases_[static_cast<std::size_t>(phase)];
    const auto it = std::find_if(steps.begin(), steps.end(),
                                 [&](const FrameStep& s) { return s.name == name; });
    if (it == steps.end()) return false;
    steps.erase(it);
    return true;
}

bool FrameLoop::HasStep(FramePhase phase, std::string_view name) const {
    const auto& steps = phases_[static_cast<std::size_t>(phase)];
    return std::any_of(steps.begin(), steps.end(),
                       [&](const FrameStep& s) { return s.name == name; });
}

void FrameLoop::Clear() {
    for (auto& steps : phases_) steps.clear();
}

void FrameLoop::Run() const {
    for (const auto& live : phases_) {
        const auto steps = live;
        for (const auto& step : steps) {
            if (!step.run) continue;
            // As in the engine: a failing step is reported and the frame goes on.
            try {
                step.run();
            } catch (const std::exception& error) {
                EngineLogger::Default().Log(LogType::Exception,
                                            step.name + ": " + error.what());
            }
        }
    }
}

}  // namespace platform
