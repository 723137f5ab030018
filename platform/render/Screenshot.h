#pragma once

#include <filesystem>
#include <vector>

#include "platform/core/Math.h"

typedef struct _cairo_surface cairo_surface_t;

namespace platform {

// A picture of the UI model drawn offscreen: straight (not premultiplied) RGBA
// pixels, rows from the top, as people and PNG files count them.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    // (0, 0) is the top-left pixel; coordinates outside give transparent black.
    Color32 Pixel(int x, int y) const;
};

// The pixels of a Cairo image surface (ARGB32, premultiplied).
Screenshot ScreenshotOfSurface(cairo_surface_t* surface);

// Draws what the UI model shows now on a screen of this size (the Screen's by
// default), over opaque black.
Screenshot RenderScreenshot(int width, int height);
Screenshot RenderScreenshot();
// The same written as a PNG file; false when it cannot be written.
bool RenderToPng(const std::filesystem::path& path);
bool RenderToPng(const std::filesystem::path& path, int width, int height);

}  // namespace platform
