#pragma once

#include <sys/types.h>

#include <string>

namespace hubprogramtest {

// Asks the top-level window of this title that the process `owner` shows on
// the X display to close, as a window manager does when a person clicks its
// close button (a WM_DELETE_WINDOW message). False when there is no such window.
bool CloseWindowTitled(const std::string& title, pid_t owner);

}  // namespace hubprogramtest
