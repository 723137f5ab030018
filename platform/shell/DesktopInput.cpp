#include "platform/shell/DesktopInput.h"

#include "platform/engine/Input.h"
#include "platform/ui/EventSystem.h"

namespace platform {

namespace {

int MouseButton(int desktopButton) {
    switch (desktopButton) {
        case 1: return 0;
        case 2: return 2;
        case 3: return 1;
        default: return -1;
    }
}

}  // namespace

void DesktopInput::Button(int desktopButton, bool pressed, Vector2 position) {
    const int button = MouseButton(desktopButton);
    if (button < 0) return;
    Input::SetMousePosition(position);
    if (button == 0) {
        if (pressed == primaryHeld_) return;
        primaryHeld_ = pressed;
        if (pressed)
            Input::SetTouches({Touch{0, position, Vector2::Zero(), TouchPhase::Began}});
        else
            Input::SetTouches({});
    }
    Input::SetMouseButton(button, pressed);
    last_ = position;
    if (button != 0) return;
    if (auto* system = EventSystem::Current()) {
        if (pressed)
            system->PointerDown(0, position);
        else
            system->PointerUp(0, position);
    }
}

void DesktopInput::Move(Vector2 position) {
    Input::SetMousePosition(position);
    if (!primaryHeld_) return;
    Input::SetTouches({Touch{0, position, position - last_, TouchPhase::Moved}});
    last_ = position;
    if (auto* system = EventSystem::Current()) system->PointerMove(0, position);
}

void DesktopInput::Scroll(Vector2 position, Vector2 notches) {
    if (auto* system = EventSystem::Current()) system->Scroll(position, notches * WheelStep);
}

bool DesktopInput::Key(KeyCode key, bool pressed) {
    if (key == KeyCode::None) return false;
    Input::SetKey(key, pressed);
    return true;
}

}  // namespace platform
