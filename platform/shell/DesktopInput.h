#pragma once

#include "platform/engine/KeyCode.h"
#include "platform/core/Math.h"

namespace platform {

// What the desktop window's pointer and keys do to the device input and the
// UI: buttons with their per-frame edges, the pointer position, one finger
// while the primary button is held, and the event system's pointer, drag and
// wheel events. Points are screen pixels (origin at the bottom left).
class DesktopInput {
public:
    // Pixels a wheel's notch scrolls.
    static constexpr float WheelStep = 40.0f;

    // Buttons numbered as the desktop numbers them: 1 primary, 2 middle, 3 secondary.
    void Button(int desktopButton, bool pressed, Vector2 position);
    void Move(Vector2 position);
    // Notches turned: y positive away from the person, x to the right.
    void Scroll(Vector2 position, Vector2 notches);
    // False for a key the hub does not read (KeyCode::None).
    bool Key(KeyCode key, bool pressed);

private:
    bool primaryHeld_ = false;
    Vector2 last_;
};

}  // namespace platform
