#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>

namespace hubprogramtest {

// The window of this title that the process `owner` shows on the display (other
// programs' windows may have the same title), searched depth first: under a
// window manager, top-level windows sit inside its frames. 0 when there is none.
Window FindWindowTitled(Display* display, const std::string& title, pid_t owner);

}  // namespace hubprogramtest
