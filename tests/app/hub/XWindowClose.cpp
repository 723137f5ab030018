#include "tests/app/hub/XWindowClose.h"

#include <X11/Xlib.h>

#include "tests/app/hub/XTitledWindow.h"

namespace hubprogramtest {

bool CloseWindowTitled(const std::string& title, pid_t owner) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const Window found = FindWindowTitled(display, title, owner);
    if (found) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = found;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, found, False, NoEventMask, &event);
        XFlush(display);
    }
    XCloseDisplay(display);
    return found != 0;
}

}  // namespace hubprogramtest
