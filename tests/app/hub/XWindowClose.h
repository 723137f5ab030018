#pragma once

#include <string>

namespace hubprogramtest {

// Asks the top-level window of this title on the X display to close, as a
// window manager does when a person clicks its close button (a WM_DELETE_WINDOW
// message). False when the display has no such window.
bool CloseWindowTitled(const std::string& title);

}  // namespace hubprogramtest
