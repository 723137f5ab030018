#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class FrameDriver;

// Injects device input for tests, frame by frame: each call changes the input
// and then runs one frame, so code that polls Input in that frame sees the
// change as the engine reports it (edges included). Resets Input when made and
// when done.
class InputDriver {
public:
    explicit InputDriver(FrameDriver& frames);
    ~InputDriver();
    InputDriver(const InputDriver&) = delete;
    InputDriver& operator=(const InputDriver&) = delete;

    // The pointer moves to `position`, then the button goes down.
    void Press(Vector2 position, int button = 0);
    void MoveTo(Vector2 position);
    // Releases where the pointer is.
    void Release(int button = 0);
    void Tap(Vector2 position, int button = 0);
    // Frames with nothing changed.
    void Hold(int frames);
    // Frames with nothing changed until `seconds` of clock time have passed.
    void HoldFor(double seconds);
    // Press at `from`, equal moves towards `to` in the frames that follow, and
    // the release at `to` in the frame `seconds` after the press (rounded to
    // whole frames, at least one).
    void Swipe(Vector2 from, Vector2 to, double seconds, int button = 0);

    // The fingers now on the screen, by position: the first `n` keep their
    // finger ids, phases follow from the previous frame's fingers.
    void Touch(const std::vector<Vector2>& fingers);
    void SetAxis(std::string_view axisName, float value);

private:
    void Frame();

    FrameDriver& frames_;
};

}  // namespace platform
