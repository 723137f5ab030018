#include "tests/platform/shell/XTestInput.h"

#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace desktopwindowtest {

namespace {

Display* XDisplay() { return gdk_x11_display_get_xdisplay(gdk_display_get_default()); }

}  // namespace

bool XTestAvailable() {
    GdkDisplay* display = gdk_display_get_default();
    if (!display || !GDK_IS_X11_DISPLAY(display)) return false;
    int event = 0, error = 0, major = 0, minor = 0;
    return XTestQueryExtension(XDisplay(), &event, &error, &major, &minor);
}

void RaiseOwnWindows() {
    GList* windows = gtk_window_list_toplevels();
    for (GList* window = windows; window; window = window->next)
        if (GdkWindow* shown = gtk_widget_get_window(GTK_WIDGET(window->data))) gdk_window_raise(shown);
    g_list_free(windows);
    gdk_display_flush(gdk_display_get_default());
}

void FakeMotion(int x, int y) {
    RaiseOwnWindows();
    XTestFakeMotionEvent(XDisplay(), -1, x, y, CurrentTime);
    XFlush(XDisplay());
}

void FakeButton(int button, bool pressed) {
    RaiseOwnWindows();
    XTestFakeButtonEvent(XDisplay(), static_cast<unsigned>(button), pressed ? True : False, CurrentTime);
    XFlush(XDisplay());
}

void FakeKey(const char* keyName, bool pressed) {
    RaiseOwnWindows();
    XTestFakeKeyEvent(XDisplay(), XKeysymToKeycode(XDisplay(), XStringToKeysym(keyName)), pressed ? True : False,
                      CurrentTime);
    XFlush(XDisplay());
}

std::optional<double> XScreenDpi() {
    GdkDisplay* display = gdk_display_get_default();
    if (!display || !GDK_IS_X11_DISPLAY(display)) return std::nullopt;
    const int screen = DefaultScreen(XDisplay());
    const int millimetres = DisplayWidthMM(XDisplay(), screen);
    if (millimetres <= 0) return std::nullopt;
    return DisplayWidth(XDisplay(), screen) * 25.4 / millimetres;
}

}  // namespace desktopwindowtest
