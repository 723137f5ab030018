#pragma once

#include "platform/engine/FrameDriver.h"

namespace testsupport {

// A clean engine for one test: a frame driver on a manual clock, no scene
// objects, default screen, no loaded templates and no pending layout work.
// Everything is cleared again when the scope ends.
class SceneScope {
public:
    explicit SceneScope(double frameSeconds = 1.0 / 60.0);
    ~SceneScope();
    SceneScope(const SceneScope&) = delete;
    SceneScope& operator=(const SceneScope&) = delete;

    platform::FrameDriver& Frames() { return frames_; }
    void Step(int frames = 1) { frames_.Step(frames); }

private:
    static void Clear();

    platform::FrameDriver frames_;
};

}  // namespace testsupport
