#pragma once

#include "platform/core/Math.h"

typedef struct _GtkWidget GtkWidget;

namespace platform {

// A window that web views live in instead of top-level windows of their own.
class IGtkViewHost {
public:
    virtual ~IGtkViewHost() = default;
    // Takes the view's widget in; the view keeps its own reference to it.
    virtual void AddView(GtkWidget* view) = 0;
    // Places it at a rectangle in screen pixels (origin at the bottom left).
    virtual void PlaceView(GtkWidget* view, const Rect& frame) = 0;
};

// The host new web views go into; none: each view opens a window of its own.
class GtkViewHost {
public:
    static IGtkViewHost* Current();
    static void SetCurrent(IGtkViewHost* host);
};

}  // namespace platform
