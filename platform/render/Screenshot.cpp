#include "platform/render/Screenshot.h"

#include <cairo.h>

#include <cstring>

#include "platform/render/UiRenderer.h"
#include "platform/scene/Screen.h"

namespace platform {

Color32 Screenshot::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

Screenshot ScreenshotOfSurface(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Screenshot shot;
    shot.width = cairo_image_surface_get_width(surface);
    shot.height = cairo_image_surface_get_height(surface);
    shot.pixels.resize(static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            std::uint32_t p = 0;
            std::memcpy(&p, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, sizeof p);
            const unsigned a = p >> 24;
            auto straight = [a](unsigned v) { return static_cast<std::uint8_t>(a == 0 ? 0 : (v * 255 + a / 2) / a); };
            shot.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(shot.width) + static_cast<std::size_t>(x)] =
                Color32(straight((p >> 16) & 0xFF), straight((p >> 8) & 0xFF), straight(p & 0xFF),
                        static_cast<std::uint8_t>(a));
        }
    return shot;
}

Screenshot RenderScreenshot(int width, int height) {
    UiRenderer renderer;
    renderer.Update(width, height);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    renderer.Draw(cr);
    cairo_destroy(cr);
    Screenshot shot = ScreenshotOfSurface(surface);
    cairo_surface_destroy(surface);
    return shot;
}

Screenshot RenderScreenshot() { return RenderScreenshot(Screen::Width(), Screen::Height()); }

bool RenderToPng(const std::filesystem::path& path, int width, int height) {
    UiRenderer renderer;
    return renderer.RenderToPng(path, width, height);
}

bool RenderToPng(const std::filesystem::path& path) { return RenderToPng(path, Screen::Width(), Screen::Height()); }

}  // namespace platform
