#include "tests/app/hub/XWindowClick.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include "tests/app/hub/XTitledWindow.h"

namespace hubprogramtest {

namespace {

// The child of the root that holds `window`: what stacks among the display's
// other windows (a window manager's frame, or the window itself).
Window TopLevelOf(Display* display, Window window) {
    for (;;) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
        if (children) XFree(children);
        if (parent == root) return window;
        window = parent;
    }
}

// Whether the pointer, moved to the root point, is over `topLevel` rather than
// another program's window, which would take the click.
bool PointerOver(Display* display, Window topLevel, int rootX, int rootY) {
    XRaiseWindow(display, topLevel);
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XSync(display, False);
    Window root = 0, under = 0;
    int pointerX = 0, pointerY = 0, windowX = 0, windowY = 0;
    unsigned buttons = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &under, &pointerX, &pointerY, &windowX, &windowY,
                  &buttons);
    return under == topLevel;
}

bool Click(Display* display, const std::string& title, pid_t owner, int x, int y) {
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) return false;
    const Window found = FindWindowTitled(display, title, owner);
    if (!found) return false;
    const Window topLevel = TopLevelOf(display, found);
    int rootX = 0, rootY = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display, found, DefaultRootWindow(display), x, y, &rootX, &rootY, &child))
        return false;
    // Other tests' windows come and go on the same display; a few tries outlast one that appears.
    constexpr int Tries = 5;
    bool over = false;
    for (int tries = 0; tries < Tries && !over; ++tries) over = PointerOver(display, topLevel, rootX, rootY);
    if (!over) return false;
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    return true;
}

}  // namespace

bool ClickWindowTitled(const std::string& title, pid_t owner, int x, int y) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const bool clicked = Click(display, title, owner, x, y);
    XCloseDisplay(display);
    return clicked;
}

}  // namespace hubprogramtest
