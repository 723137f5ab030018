#include "platform/engine/Input.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "platform/core/Exception.h"
#include "platform/engine/Engine.h"

namespace platform {

namespace {

struct InputState {
    std::vector<Touch> touches;
    bool simulateMouse = true;
    std::array<bool, Input::MouseButtonCount> held{};
    // Edges set since the last frame began, and those the current frame reports.
    std::array<bool, Input::MouseButtonCount> pendingDown{};
    std::array<bool, Input::MouseButtonCount> pendingUp{};
    std::array<bool, Input::MouseButtonCount> down{};
    std::array<bool, Input::MouseButtonCount> up{};
    Vector2 mousePosition;
    std::set<KeyCode> keysHeld;
    std::set<KeyCode> keysPendingDown;
    std::set<KeyCode> keysPendingUp;
    std::set<KeyCode> keysDown;
    std::set<KeyCode> keysUp;
    std::map<std::string, float, std::less<>> axes{{std::string(Input::HorizontalAxis), 0.0f},
                                                   {std::string(Input::VerticalAxis), 0.0f}};
};

InputState& State() {
    static InputState state;
    return state;
}

}  // namespace

int Input::TouchCount() { return static_cast<int>(State().touches.size()); }

void Input::SetTouchCount(int count) {
    if (count < 0) throw ArgumentOutOfRangeException("count", "A touch count cannot be negative.");
    auto touches = State().touches;
    const auto size = static_cast<std::size_t>(count);
    while (touches.size() < size) {
        Touch touch;
        touch.fingerId = static_cast<int>(touches.size());
        touch.position = State().mousePosition;
        touch.phase = TouchPhase::Stationary;
        touches.push_back(touch);
    }
    touches.resize(size);
    SetTouches(std::move(touches));
}

std::vector<Touch> Input::Touches() { return State().touches; }

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw ArgumentOutOfRangeException("index", "There is no touch at this index.");
    return touches[static_cast<std::size_t>(index)];
}

void Input::SetTouches(std::vector<Touch> touches) {
    auto& state = State();
    const bool hadFinger = !state.touches.empty();
    state.touches = std::move(touches);
    if (!state.simulateMouse) return;
    if (!state.touches.empty()) state.mousePosition = state.touches.front().position;
    if (hadFinger != !state.touches.empty()) SetMouseButton(0, !state.touches.empty());
}

bool Input::SimulateMouseWithTouches() { return State().simulateMouse; }

void Input::SetSimulateMouseWithTouches(bool simulate) { State().simulateMouse = simulate; }

int Input::CheckedButton(int button) {
    if (button < 0 || button >= MouseButtonCount)
        throw ArgumentOutOfRangeException("button", "Invalid mouse button index.");
    return button;
}

bool Input::GetMouseButton(int button) { return State().held[CheckedButton(button)]; }

bool Input::GetMouseButtonDown(int button) { return State().down[CheckedButton(button)]; }

bool Input::GetMouseButtonUp(int button) { return State().up[CheckedButton(button)]; }

void Input::SetMouseButton(int button, bool held) {
    auto& state = State();
    const auto index = static_cast<std::size_t>(CheckedButton(button));
    EnsureFrameStep();
    if (state.held[index] == held) return;
    state.held[index] = held;
    (held ? state.pendingDown : state.pendingUp)[index] = true;
}

bool Input::GetKey(KeyCode key) { return State().keysHeld.contains(key); }

bool Input::GetKeyDown(KeyCode key) { return State().keysDown.contains(key); }

bool Input::GetKeyUp(KeyCode key) { return State().keysUp.contains(key); }

void Input::SetKey(KeyCode key, bool held) {
    auto& state = State();
    EnsureFrameStep();
    if (state.keysHeld.contains(key) == held) return;
    if (held)
        state.keysHeld.insert(key);
    else
        state.keysHeld.erase(key);
    (held ? state.keysPendingDown : state.keysPendingUp).insert(key);
}

Vector2 Input::MousePosition() { return State().mousePosition; }

void Input::SetMousePosition(Vector2 position) { State().mousePosition = position; }

float Input::GetAxis(std::string_view axisName) {
    const auto& axes = State().axes;
    const auto found = axes.find(axisName);
    if (found == axes.end())
        throw ArgumentException("Input axis " + std::string(axisName) + " is not set up.",
                                "axisName");
    return found->second;
}

void Input::SetAxis(std::string_view axisName, float value) {
    auto& axes = State().axes;
    const float clamped = std::clamp(value, -1.0f, 1.0f);
    if (const auto found = axes.find(axisName); found != axes.end())
        found->second = clamped;
    else
        axes.emplace(std::string(axisName), clamped);
}

void Input::Reset() { State() = InputState(); }

void Input::EnsureFrameStep() {
    auto& loop = Engine::Instance().Loop();
    if (loop.HasStep(FramePhase::EarlyUpdate, FrameStepName)) return;
    loop.PrependStep(FramePhase::EarlyUpdate, {std::string(FrameStepName), [] { BeginFrame(); }});
}

void Input::BeginFrame() {
    auto& state = State();
    state.down = std::exchange(state.pendingDown, {});
    state.up = std::exchange(state.pendingUp, {});
    state.keysDown = std::exchange(state.keysPendingDown, {});
    state.keysUp = std::exchange(state.keysPendingUp, {});
}

}  // namespace platform
