#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/engine/KeyCode.h"

namespace platform {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

template <>
struct EnumNames<TouchPhase> {
    static constexpr std::array<std::pair<TouchPhase, std::string_view>, 5> entries{{
        {TouchPhase::Began, "Began"},
        {TouchPhase::Moved, "Moved"},
        {TouchPhase::Stationary, "Stationary"},
        {TouchPhase::Ended, "Ended"},
        {TouchPhase::Canceled, "Canceled"},
    }};
};

// One finger on the screen, in screen pixels.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// The device input that the engine polls each frame. Every value is settable:
// simulations and tests stand for the fingers, the mouse and the axes.
//
// Held buttons, positions, fingers and axes read as they were last set. The
// edges (a button went down or up) belong to a frame: those set between two
// frames are reported throughout the next frame and cleared when the one after
// begins, by a step at the front of the early-update phase that the first
// change installs. With mouse simulation on (the default), the first finger
// also drives mouse button 0 and the pointer position. Main thread only.
class Input {
public:
    static constexpr int MouseButtonCount = 3;
    static constexpr std::string_view FrameStepName = "Input.Update";
    static constexpr std::string_view HorizontalAxis = "Horizontal";
    static constexpr std::string_view VerticalAxis = "Vertical";

    // Fingers on the screen now.
    static int TouchCount();
    // Keeps the first `count` fingers, adding resting ones at the pointer position.
    static void SetTouchCount(int count);
    static std::vector<Touch> Touches();
    // ArgumentOutOfRangeException outside 0..TouchCount()-1.
    static Touch GetTouch(int index);
    static void SetTouches(std::vector<Touch> touches);

    static bool SimulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);

    // Buttons 0 (primary), 1 (secondary) and 2 (middle); any other index raises
    // ArgumentOutOfRangeException.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static void SetMouseButton(int button, bool held);

    // Keyboard keys, held and their edges as for mouse buttons.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static void SetKey(KeyCode key, bool held);

    static Vector2 MousePosition();
    static void SetMousePosition(Vector2 position);

    // The virtual axes, -1..1. "Horizontal" and "Vertical" always exist; setting
    // another name defines it. Reading an undefined axis raises ArgumentException.
    static float GetAxis(std::string_view axisName);
    // The value is clamped to -1..1.
    static void SetAxis(std::string_view axisName, float value);

    // No fingers, no buttons or keys, pointer at the origin, the two default axes at 0,
    // mouse simulation on.
    static void Reset();

private:
    static void EnsureFrameStep();
    static void BeginFrame();
    static int CheckedButton(int button);
};

}  // namespace platform
