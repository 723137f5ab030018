#include "platform/ui/GuiPass.h"

#include <optional>
#include <utility>

#include "platform/engine/Input.h"
#include "platform/engine/InstalledStep.h"
#include "platform/scene/Screen.h"

namespace platform {

namespace {

struct PassState {
    Event<> handlers;
    std::vector<GuiCommand> commands;
    std::vector<GuiCommand> recording;
    bool running = false;
    std::optional<Vector2> pressedAt;
    std::optional<Vector2> releasedAt;

    void Step() { GuiPass::Run(); }
};

InstalledStep<PassState>& Step() {
    static InstalledStep<PassState> step(GuiPass::Phase, GuiPass::StepName, &PassState::Step);
    return step;
}

PassState& State() { return Step().Get(); }

// The pointer in the immediate-mode interface's coordinates.
Vector2 Pointer() {
    const Vector2 p = Input::MousePosition();
    return {p.x, static_cast<float>(Screen::Height()) - p.y};
}

bool Inside(const Rect& r, Vector2 p) { return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height; }

}  // namespace

Subscription GuiPass::Add(std::function<void()> handler) {
    return State().handlers.Add([handler = std::move(handler)] { handler(); });
}

void GuiPass::Remove(Subscription subscription) {
    if (auto state = Step().Current()) state->handlers.Remove(subscription);
}

const std::vector<GuiCommand>& GuiPass::Commands() {
    static const std::vector<GuiCommand> none;
    const auto state = Step().Current();
    return state ? state->commands : none;
}

void GuiPass::Run() {
    auto& state = State();
    if (state.running) return;
    state.releasedAt.reset();
    if (Input::GetMouseButtonDown(0)) state.pressedAt = Pointer();
    if (Input::GetMouseButtonUp(0)) state.releasedAt = Pointer();
    state.running = true;
    state.recording.clear();
    try {
        state.handlers.Raise();
    } catch (...) {
        state.running = false;
        throw;
    }
    state.running = false;
    std::swap(state.commands, state.recording);
    if (state.releasedAt) state.pressedAt.reset();
}

void GuiPass::Record(GuiCommand command) {
    auto state = Step().Current();
    if (state && state->running) state->recording.push_back(std::move(command));
}

bool GuiPass::ClickedInside(const Rect& position) {
    auto state = Step().Current();
    return state && state->running && state->pressedAt && state->releasedAt &&
           Inside(position, *state->pressedAt) && Inside(position, *state->releasedAt);
}

void GuiPass::Reset() {
    if (auto state = Step().Current()) {
        state->handlers.Clear();
        state->commands.clear();
        state->recording.clear();
        state->pressedAt.reset();
        state->releasedAt.reset();
    }
}

}  // namespace platform
