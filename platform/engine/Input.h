#pragma once

namespace platform {

// The device input that the engine polls each frame. Every value is settable:
// simulations and tests stand for the fingers. Main thread only.
class Input {
public:
    // Fingers on the screen now.
    static int TouchCount();
    static void SetTouchCount(int count);

    // No touches.
    static void Reset();
};

}  // namespace platform
