#pragma once

#include <sys/types.h>

#include <string>

namespace hubprogramtest {

// Clicks the left button at (x, y) of the window of this title that the process
// `owner` shows, with real input through the X server (the XTest extension) as
// a person's pointer would, after raising the window above the display's
// others. False when there is no such window or no XTest, or when another
// window keeps covering the point.
bool ClickWindowTitled(const std::string& title, pid_t owner, int x, int y);

}  // namespace hubprogramtest
