#include "platform/engine/InputDriver.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/FrameDriver.h"
#include "platform/engine/Input.h"

namespace platform {

InputDriver::InputDriver(FrameDriver& frames) : frames_(frames) { Input::Reset(); }

InputDriver::~InputDriver() { Input::Reset(); }

void InputDriver::Frame() { frames_.Step(); }

void InputDriver::Press(Vector2 position, int button) {
    Input::SetMousePosition(position);
    Input::SetMouseButton(button, true);
    Frame();
}

void InputDriver::MoveTo(Vector2 position) {
    Input::SetMousePosition(position);
    Frame();
}

void InputDriver::Release(int button) {
    Input::SetMouseButton(button, false);
    Frame();
}

void InputDriver::Tap(Vector2 position, int button) {
    Press(position, button);
    Release(button);
}

void InputDriver::Hold(int frames) { frames_.Step(frames); }

void InputDriver::HoldFor(double seconds) { frames_.Advance(seconds); }

void InputDriver::Swipe(Vector2 from, Vector2 to, double seconds, int button) {
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / frames_.FrameSeconds())));
    Press(from, button);
    for (int i = 1; i < frames; ++i)
        MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Input::SetMousePosition(to);
    Release(button);
}

void InputDriver::Touch(const std::vector<Vector2>& fingers) {
    const auto previous = Input::Touches();
    std::vector<platform::Touch> touches;
    for (std::size_t i = 0; i < fingers.size(); ++i) {
        platform::Touch touch;
        touch.fingerId = static_cast<int>(i);
        touch.position = fingers[i];
        if (i < previous.size()) {
            touch.deltaPosition = fingers[i] - previous[i].position;
            touch.phase =
                touch.deltaPosition == Vector2::Zero() ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        touches.push_back(touch);
    }
    Input::SetTouches(std::move(touches));
    Frame();
}

void InputDriver::SetAxis(std::string_view axisName, float value) {
    Input::SetAxis(axisName, value);
    Frame();
}

}  // namespace platform
