#include "tests/support/WebViewInput.h"

#include <gtk/gtk.h>

#include <cstring>

namespace testsupport {

namespace {

GtkWidget* FindShownWebView(GtkWidget* widget) {
    if (std::strcmp(G_OBJECT_TYPE_NAME(widget), "WebKitWebView") == 0)
        return gtk_widget_get_mapped(widget) ? widget : nullptr;
    if (!GTK_IS_CONTAINER(widget)) return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    GtkWidget* found = nullptr;
    for (GList* child = children; child && !found; child = child->next)
        found = FindShownWebView(GTK_WIDGET(child->data));
    g_list_free(children);
    return found;
}

GtkWidget* ShownWebView() {
    GList* windows = gtk_window_list_toplevels();
    GtkWidget* found = nullptr;
    for (GList* window = windows; window && !found; window = window->next)
        found = FindShownWebView(GTK_WIDGET(window->data));
    g_list_free(windows);
    return found;
}

void SendButton(GtkWidget* view, GdkEventType type, double x, double y) {
    GdkWindow* window = gtk_widget_get_window(view);
    if (!gtk_widget_get_has_window(view)) {
        GtkAllocation allocation;
        gtk_widget_get_allocation(view, &allocation);
        x += allocation.x;
        y += allocation.y;
    }
    int originX = 0;
    int originY = 0;
    gdk_window_get_origin(window, &originX, &originY);
    GdkEvent* event = gdk_event_new(type);
    event->button.window = GDK_WINDOW(g_object_ref(window));
    event->button.time = GDK_CURRENT_TIME;
    event->button.x = x;
    event->button.y = y;
    event->button.x_root = originX + x;
    event->button.y_root = originY + y;
    event->button.button = 1;
    event->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
    gdk_event_set_device(event, gdk_seat_get_pointer(gdk_display_get_default_seat(gtk_widget_get_display(view))));
    gtk_main_do_event(event);
    gdk_event_free(event);
}

}  // namespace

bool ClickWebView(double x, double y) {
    GtkWidget* view = ShownWebView();
    if (!view) return false;
    SendButton(view, GDK_BUTTON_PRESS, x, y);
    SendButton(view, GDK_BUTTON_RELEASE, x, y);
    return true;
}

}  // namespace testsupport
