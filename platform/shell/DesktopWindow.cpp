#include "platform/shell/DesktopWindow.h"

#include <gtk/gtk.h>

#include <cmath>
#include <optional>
#include <utility>

#include "platform/core/Exception.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Screen.h"
#include "platform/shell/DesktopInput.h"
#include "platform/webview/GtkMainContext.h"
#include "platform/webview/GtkViewHost.h"

namespace platform {

namespace {

DesktopWindow*& CurrentWindow() {
    static DesktopWindow* current = nullptr;
    return current;
}

// The pixel density of the monitor showing the window, from its size in pixels and
// millimetres; none when the monitor does not tell its size.
std::optional<float> MonitorDpi(GtkWidget* window) {
    GdkWindow* shown = gtk_widget_get_window(window);
    GdkMonitor* monitor = shown ? gdk_display_get_monitor_at_window(gdk_window_get_display(shown), shown) : nullptr;
    if (!monitor) return std::nullopt;
    const int millimetres = gdk_monitor_get_width_mm(monitor);
    GdkRectangle area{};
    gdk_monitor_get_geometry(monitor, &area);
    if (millimetres <= 0 || area.width <= 0) return std::nullopt;
    const int pixels = area.width * gdk_monitor_get_scale_factor(monitor);
    return static_cast<float>(std::round(pixels * 25.4 / millimetres));
}

}  // namespace

struct DesktopWindow::Native final : IGtkViewHost {
    GtkWidget* window = nullptr;
    GtkWidget* overlay = nullptr;
    GtkWidget* area = nullptr;
    UiRenderer renderer;
    DesktopInput input;
    Event<> closed;
    bool closeRequested = false;
    bool drawn = false;
    int width = 0;
    int height = 0;
    Subscription screenSubscription = 0;

    void AddView(GtkWidget* view) override {
        gtk_widget_set_halign(view, GTK_ALIGN_START);
        gtk_widget_set_valign(view, GTK_ALIGN_START);
        gtk_overlay_add_overlay(GTK_OVERLAY(overlay), view);
    }

    void PlaceView(GtkWidget* view, const Rect& frame) override {
        // Screen rectangles grow upwards from the bottom; the overlay counts from the top.
        const int w = std::max(1, static_cast<int>(std::lround(frame.width)));
        const int h = std::max(1, static_cast<int>(std::lround(frame.height)));
        const int left = static_cast<int>(std::lround(frame.x));
        const int top = static_cast<int>(std::lround(static_cast<float>(height) - frame.y - frame.height));
        gtk_widget_set_margin_start(view, std::max(0, left));
        gtk_widget_set_margin_top(view, std::max(0, top));
        gtk_widget_set_size_request(view, w, h);
    }

    void Resize(int w, int h) {
        width = w;
        height = h;
        gtk_widget_set_size_request(area, w, h);
        gtk_window_resize(GTK_WINDOW(window), w, h);
    }

    static gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer data) {
        auto* self = static_cast<Native*>(data);
        self->renderer.Update(self->width, self->height);
        self->renderer.Draw(cr);
        self->drawn = true;
        return TRUE;
    }

    static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer data) {
        auto* self = static_cast<Native*>(data);
        if (!self->closeRequested) {
            self->closeRequested = true;
            self->closed.Raise();
        }
        // The program ends its run and destroys the window in order.
        return TRUE;
    }

    static gboolean OnButton(GtkWidget*, GdkEventButton* event, gpointer data) {
        auto* self = static_cast<Native*>(data);
        if (event->type != GDK_BUTTON_PRESS && event->type != GDK_BUTTON_RELEASE) return TRUE;
        self->input.Button(static_cast<int>(event->button), event->type == GDK_BUTTON_PRESS,
                           self->ScreenPoint(event->x, event->y));
        return TRUE;
    }

    static gboolean OnMotion(GtkWidget*, GdkEventMotion* event, gpointer data) {
        auto* self = static_cast<Native*>(data);
        self->input.Move(self->ScreenPoint(event->x, event->y));
        return TRUE;
    }

    static gboolean OnScroll(GtkWidget*, GdkEventScroll* event, gpointer data) {
        auto* self = static_cast<Native*>(data);
        double dx = 0, dy = 0;
        switch (event->direction) {
            case GDK_SCROLL_UP: dy = 1; break;
            case GDK_SCROLL_DOWN: dy = -1; break;
            case GDK_SCROLL_LEFT: dx = -1; break;
            case GDK_SCROLL_RIGHT: dx = 1; break;
            case GDK_SCROLL_SMOOTH:
                gdk_event_get_scroll_deltas(reinterpret_cast<GdkEvent*>(event), &dx, &dy);
                dy = -dy;
                break;
        }
        self->input.Scroll(self->ScreenPoint(event->x, event->y),
                           Vector2(static_cast<float>(dx), static_cast<float>(dy)));
        return TRUE;
    }

    static gboolean OnKey(GtkWidget*, GdkEventKey* event, gpointer data) {
        auto* self = static_cast<Native*>(data);
        return self->input.Key(KeyFromGdk(event->keyval), event->type == GDK_KEY_PRESS) ? TRUE : FALSE;
    }

    static KeyCode KeyFromGdk(guint key) {
        switch (key) {
            case GDK_KEY_Escape: return KeyCode::Escape;
            case GDK_KEY_i:
            case GDK_KEY_I: return KeyCode::I;
            default: return KeyCode::None;
        }
    }

    // The window as it shows now, web views included, drawn into a new image
    // (what other windows cover on the display does not matter).
    cairo_surface_t* DrawOffscreen() const;

    Vector2 ScreenPoint(double x, double y) const {
        return {static_cast<float>(x), static_cast<float>(height - y)};
    }
};

DesktopWindow::DesktopWindow(std::string title, int width, int height) {
    if (width <= 0 || height <= 0) throw ArgumentOutOfRangeException("width", "A window needs a positive size.");
    if (CurrentWindow()) throw InvalidOperationException("A desktop window is open already.");
    if (!GtkMainContext::Initialize()) throw InvalidOperationException("The desktop window needs a display.");
    native_ = std::make_unique<Native>();
    Native& n = *native_;
    n.width = width;
    n.height = height;
    Screen::SetResolution(width, height);

    n.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(n.window), title.c_str());
    gtk_window_set_resizable(GTK_WINDOW(n.window), FALSE);
    n.overlay = gtk_overlay_new();
    n.area = gtk_drawing_area_new();
    gtk_widget_set_size_request(n.area, width, height);
    gtk_widget_add_events(n.area, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                                      GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK);
    gtk_container_add(GTK_CONTAINER(n.overlay), n.area);
    gtk_container_add(GTK_CONTAINER(n.window), n.overlay);
    g_signal_connect(n.area, "draw", G_CALLBACK(Native::OnDraw), &n);
    g_signal_connect(n.area, "button-press-event", G_CALLBACK(Native::OnButton), &n);
    g_signal_connect(n.area, "button-release-event", G_CALLBACK(Native::OnButton), &n);
    g_signal_connect(n.area, "motion-notify-event", G_CALLBACK(Native::OnMotion), &n);
    g_signal_connect(n.area, "scroll-event", G_CALLBACK(Native::OnScroll), &n);
    g_signal_connect(n.window, "key-press-event", G_CALLBACK(Native::OnKey), &n);
    g_signal_connect(n.window, "key-release-event", G_CALLBACK(Native::OnKey), &n);
    g_signal_connect(n.window, "delete-event", G_CALLBACK(Native::OnDelete), &n);
    gtk_widget_show_all(n.window);
    if (const auto dpi = MonitorDpi(n.window)) Screen::SetDpi(*dpi);

    n.screenSubscription = Screen::Changed().Add([&n] {
        if (Screen::Width() != n.width || Screen::Height() != n.height) n.Resize(Screen::Width(), Screen::Height());
    });
    Engine::Instance().Loop().AppendStep(Phase, {std::string(StepName), [this] { Present(); }});
    GtkViewHost::SetCurrent(&n);
    CurrentWindow() = this;
}

DesktopWindow::~DesktopWindow() {
    Native& n = *native_;
    CurrentWindow() = nullptr;
    if (GtkViewHost::Current() == &n) GtkViewHost::SetCurrent(nullptr);
    Engine::Instance().Loop().RemoveStep(Phase, StepName);
    Screen::Changed().Remove(n.screenSubscription);
    g_signal_handlers_disconnect_by_data(n.area, &n);
    g_signal_handlers_disconnect_by_data(n.window, &n);
    // Views still open keep their widgets (they hold them) and leave with the window.
    GList* children = gtk_container_get_children(GTK_CONTAINER(n.overlay));
    for (GList* child = children; child; child = child->next)
        if (child->data != n.area) gtk_container_remove(GTK_CONTAINER(n.overlay), GTK_WIDGET(child->data));
    g_list_free(children);
    gtk_widget_destroy(n.window);
    GtkMainContext::DispatchPending();
}

DesktopWindow* DesktopWindow::Current() { return CurrentWindow(); }

UiRenderer& DesktopWindow::Renderer() { return native_->renderer; }

Event<>& DesktopWindow::Closed() { return native_->closed; }

bool DesktopWindow::IsCloseRequested() const { return native_->closeRequested; }

int DesktopWindow::Width() const { return native_->width; }

int DesktopWindow::Height() const { return native_->height; }

std::pair<int, int> DesktopWindow::OriginOnDisplay() const {
    int x = 0, y = 0;
    if (GdkWindow* window = gtk_widget_get_window(native_->area)) gdk_window_get_origin(window, &x, &y);
    return {x, y};
}

bool DesktopWindow::IsShown() const { return native_->drawn && gtk_widget_get_mapped(native_->area); }

void DesktopWindow::Present() {
    Native& n = *native_;
    if (n.renderer.Update(n.width, n.height)) gtk_widget_queue_draw(n.area);
}

cairo_surface_t* DesktopWindow::Native::DrawOffscreen() const {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    gtk_widget_draw(window, cr);
    cairo_destroy(cr);
    return surface;
}

Screenshot DesktopWindow::Capture() const {
    if (!IsShown()) return {};
    cairo_surface_t* surface = native_->DrawOffscreen();
    Screenshot shot = ScreenshotOfSurface(surface);
    cairo_surface_destroy(surface);
    return shot;
}

bool DesktopWindow::CaptureToPng(const std::filesystem::path& path) const {
    if (!IsShown()) return false;
    cairo_surface_t* surface = native_->DrawOffscreen();
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

}  // namespace platform
