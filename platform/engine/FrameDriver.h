#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Time.h"

namespace platform {

// Steps the engine's frames on a manual clock, for tests: nothing waits for
// real time. Construction resets the engine and the clock; destruction resets
// them again so one test leaves nothing running for the next.
class FrameDriver {
public:
    explicit FrameDriver(double frameSeconds = 1.0 / 60.0);
    ~FrameDriver();
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    ManualClock& Clock() { return *clock_; }
    double FrameSeconds() const { return frameSeconds_; }

    // Advances the clock by one frame length, then runs a frame.
    void Step(int frames = 1);
    // Runs frames until at least `seconds` of clock time have passed.
    void Advance(double seconds);
    // Runs frames until `done` holds; false if it still does not after `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 10000);

private:
    std::shared_ptr<ManualClock> clock_;
    double frameSeconds_;
};

}  // namespace platform
