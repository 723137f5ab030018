#pragma once

#include <chrono>
#include <functional>

#include "platform/engine/FrameDriver.h"

namespace testsupport {

// Whether a display is there for the real web view (X11 or Wayland).
bool HasDisplay();

// Runs frames until `done` holds or `timeout` of real time has passed; between
// frames it waits (bounded) on the GTK main context for the web processes, so
// it neither spins nor sleeps. False on time-out.
bool RunFramesUntil(platform::FrameDriver& frames, const std::function<bool()>& done,
                    std::chrono::milliseconds timeout = std::chrono::seconds(30));

}  // namespace testsupport
