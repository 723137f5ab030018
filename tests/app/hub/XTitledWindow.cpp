#include "tests/app/hub/XTitledWindow.h"

#include <X11/Xatom.h>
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

// The process id its toolkit put on the window (_NET_WM_PID).
bool OwnedBy(Display* display, Window window, pid_t owner) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
                           &type, &format, &count, &after, &value) != Success || !value)
        return false;
    // Format 32 properties come as longs, whatever their width on the wire.
    const bool same = format == 32 && count == 1 &&
                      *reinterpret_cast<unsigned long*>(value) == static_cast<unsigned long>(owner);
    XFree(value);
    return same;
}

Window FindBelow(Display* display, Window window, const std::string& title, pid_t owner) {
    if (Titled(display, window, title) && OwnedBy(display, window, owner)) return window;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) found = FindBelow(display, children[i], title, owner);
        if (children) XFree(children);
    }
    return found;
}

}  // namespace

Window FindWindowTitled(Display* display, const std::string& title, pid_t owner) {
    return FindBelow(display, DefaultRootWindow(display), title, owner);
}

}  // namespace hubprogramtest
