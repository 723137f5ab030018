#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/FrameLoop.h"

namespace platform {

// The state behind a frame-loop step that installs itself on first use and again
// whenever the loop has lost it (Engine::Reset). The step owns its state, so a
// reset drops the state with the step.
template <typename State>
class InstalledStep {
public:
    using Run = void (State::*)();

    InstalledStep(FramePhase phase, std::string_view name, Run run)
        : phase_(phase), name_(name), run_(run) {}

    // The installed step's state; a fresh step and state when none is installed.
    State& Get() {
        auto& loop = Engine::Instance().Loop();
        if (auto state = current_.lock(); state && loop.HasStep(phase_, name_)) return *state;
        loop.RemoveStep(phase_, name_);
        auto state = std::make_shared<State>();
        loop.AppendStep(phase_, {name_, [state, run = run_] { ((*state).*run)(); }});
        current_ = state;
        return *state;
    }

    // The installed step's state, if there is one; installs nothing.
    std::shared_ptr<State> Current() const { return current_.lock(); }

private:
    FramePhase phase_;
    std::string name_;
    Run run_;
    std::weak_ptr<State> current_;
};

}  // namespace platform
