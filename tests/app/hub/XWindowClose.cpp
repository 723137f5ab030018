#include "tests/app/hub/XWindowClose.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace hubprogramtest {

namespace {

bool Titled(Display* display, Window window, const std::string& title) {
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name) return false;
    const bool same = title == name;
    XFree(name);
    return same;
}

// Depth first: under a window manager, top-level windows sit inside its frames.
Window FindTitled(Display* display, Window window, const std::string& title) {
    if (Titled(display, window, title)) return window;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) found = FindTitled(display, children[i], title);
        if (children) XFree(children);
    }
    return found;
}

}  // namespace

bool CloseWindowTitled(const std::string& title) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const Window found = FindTitled(display, DefaultRootWindow(display), title);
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
