/*
 * Paints one fill or texture item at a time into a Cairo context whose transform already maps the
 * item's box. Paint clips to the visible part of a filled image, then lays down a plain colour or
 * takes a tinted surface from the cache and tiles, slices or stretches it. Cached surfaces hold
 * the tint's red, green and blue but not its alpha, which is applied while painting, so a fade
 * rebuilds nothing. Sweep relies on the marks left by painting, so it belongs after a frame's
 * items, not between them.
 */
#include "platform/render/ImagePainter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/Texture2D.h"

namespace platform {

namespace {

constexpr double Pi = 3.14159265358979323846;

std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// Alpha is left out on purpose of the cache comparison: (1, 0.5, 0) packs to 0xFF8000 at any
// opacity.
std::uint32_t PackTint(const Color& c) {
    return (static_cast<std::uint32_t>(Byte(c.r)) << 16) | (static_cast<std::uint32_t>(Byte(c.g)) << 8) | Byte(c.b);
}

// Texture pixels (rows from the bottom) to a premultiplied Cairo surface (rows
// from the top), multiplied by the tint.
cairo_surface_t* MakeSurface(const Texture2D& texture, int x0, int y0, int width, int height, std::uint32_t tint) {
    // The requested part must lie inside the texture, since the loop below does not check;
    // SurfaceFor clamps it first. The caller owns the new surface.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo requires a flush before its pixels are touched directly and a mark_dirty afterwards,
    // or it may go on using stale contents.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned tr = (tint >> 16) & 0xFF, tg = (tint >> 8) & 0xFF, tb = tint & 0xFF;
    const auto& pixels = texture.GetPixels32();
    for (int row = 0; row < height; ++row) {
        // Surface row 0 is the top of the part: y0 10 and height 4 read texture rows 13, 12, 11,
        // 10.
        const int ty = y0 + height - 1 - row;
        // The stride is in bytes, so it is added before the cast to 32-bit pixels.
        auto* out = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride);
        const Color32* in = pixels.data() + static_cast<std::size_t>(ty) * static_cast<std::size_t>(texture.Width()) +
                            static_cast<std::size_t>(x0);
        for (int x = 0; x < width; ++x) {
            const Color32 p = in[x];
            const unsigned a = p.a;
            // Tints, then premultiplies. Both divisions round down, so no channel exceeds alpha,
            // as the format demands. Red 200 with tint 128 and alpha 128 becomes 100, then 50.
            const unsigned r = (p.r * tr / 255u) * a / 255u;
            const unsigned g = (p.g * tg / 255u) * a / 255u;
            const unsigned b = (p.b * tb / 255u) * a / 255u;
            out[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

// Restricts painting to the part a filled image shows.
void ClipToFill(cairo_t* cr, const DrawItem& item) {
    const double w = item.width, h = item.height, a = item.fillAmount;
    const int origin = item.fillOrigin;
    switch (item.fill) {
        case DrawItem::Fill::Whole: return;
        case DrawItem::Fill::Horizontal:
            // Origin 1 fills from the right: width 200 at amount 0.25 shows x 150 to 200, while
            // other origins show 0 to 50.
            cairo_rectangle(cr, origin == 1 ? w * (1 - a) : 0, 0, w * a, h);
            break;
        case DrawItem::Fill::Vertical:
            // With y downwards, filling from the bottom starts part of the way down: height 100 at
            // amount 0.25 shows y 75 to 100.
            cairo_rectangle(cr, 0, origin == 1 ? 0 : h * (1 - a), w, h * a);
            break;
        default: {
            // Pivot and starting direction of the clockwise sweep for each origin
            // (angles grow clockwise on screen, y pointing down).
            double px = w / 2, py = h / 2, start = 0, span = 2 * Pi;
            if (item.fill == DrawItem::Fill::Radial360) {
                static constexpr double starts[4] = {Pi / 2, 0, -Pi / 2, Pi};  // bottom, right, top, left
                // The mask keeps the index within the four entries whatever the origin holds.
                start = starts[origin & 3];
            } else if (item.fill == DrawItem::Fill::Radial180) {
                static constexpr double pivots[4][2] = {{0.5, 1}, {0, 0.5}, {0.5, 0}, {1, 0.5}};
                // From the middle of the bottom edge the sweep starts pointing left, passes over
                // the top and ends pointing right.
                static constexpr double starts[4] = {Pi, -Pi / 2, 0, Pi / 2};  // bottom, left, top, right
                px = w * pivots[origin & 3][0];
                py = h * pivots[origin & 3][1];
                start = starts[origin & 3];
                span = Pi;
            } else {
                static constexpr double pivots[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
                static constexpr double starts[4] = {-Pi / 2, 0, Pi / 2, Pi};  // corners from the bottom left
                px = w * pivots[origin & 3][0];
                py = h * pivots[origin & 3][1];
                start = starts[origin & 3];
                span = Pi / 2;
            }
            // Twice the diagonal puts the arc outside the box from any pivot, so only the two
            // straight edges of the wedge cut the image.
            const double radius = 2 * std::hypot(w, h);
            cairo_move_to(cr, px, py);
            // The other direction starts at the far end of the span. For Radial90 at the bottom
            // left with amount 0.5, clockwise shows the half beside the left edge and
            // counter-clockwise the half beside the bottom edge.
            if (item.fillClockwise)
                cairo_arc(cr, px, py, radius, start, start + span * a);
            else
                cairo_arc_negative(cr, px, py, radius, start + span, start + span - span * a);
            cairo_close_path(cr);
        }
    }
    // The clip stays on the context until the caller restores it, so Paint saves the state first.
    cairo_clip(cr);
}

// Paints the source part (sx, sy, sw, sh of the surface) stretched over the destination.
void Patch(cairo_t* cr, cairo_surface_t* surface, double sx, double sy, double sw, double sh, double dx, double dy,
           double dw, double dh, double alpha) {
    // Skips the empty patches that slicing can produce and keeps the scale below from dividing by
    // zero.
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    cairo_save(cr);
    // The clip is set before the translate and scale, while coordinates are still those of the
    // item's box.
    cairo_rectangle(cr, dx, dy, dw, dh);
    cairo_clip(cr);
    cairo_translate(cr, dx, dy);
    cairo_scale(cr, dw / sw, dh / sh);
    cairo_set_source_surface(cr, surface, -sx, -sy);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    // Bilinear sampling reaches past the last pixel; padding repeats the edge there instead of
    // blending in transparency. Extend and filter belong to the source pattern, so they must
    // follow the call that sets it.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void PaintSliced(cairo_t* cr, cairo_surface_t* surface, const DrawItem& item, double sw, double sh) {
    double l = item.border.x, b = item.border.y, r = item.border.z, t = item.border.w;
    const double w = item.width, h = item.height;
    // Borders wider than the box shrink together.
    const double hs = l + r > w ? w / (l + r) : 1.0;
    const double vs = t + b > h ? h / (t + b) : 1.0;
    const double sx[4] = {0, l, sw - r, sw};
    const double sy[4] = {0, t, sh - b, sh};
    // Only the destination borders shrink; the source cuts stay put. Left and right borders of 30
    // in a box 40 wide scale by 2/3 to 20 each, which leaves the middle column no width.
    const double dx[4] = {0, l * hs, w - r * hs, w};
    const double dy[4] = {0, t * vs, h - b * vs, h};
    // Each pixel goes to one patch: antialiased clips would both half-cover a
    // seam between patches and leave a faint line there. The sprite's own
    // alpha smooths the outline.
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            Patch(cr, surface, sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row], dx[col], dy[row],
                  dx[col + 1] - dx[col], dy[row + 1] - dy[row], item.color.a);
    cairo_restore(cr);
}

}  // namespace

ImagePainter::~ImagePainter() {
    for (auto& [key, entry] : entries_) cairo_surface_destroy(entry.surface);
}

// Needs an item with a texture. The surface still belongs to the cache entry: callers must not
// destroy it, and it lasts until the entry is rebuilt or swept.
cairo_surface_t* ImagePainter::SurfaceFor(const DrawItem& item) {
    const Texture2D& texture = *item.texture;
    const int x0 = std::clamp(static_cast<int>(std::lround(item.source.XMin())), 0, texture.Width() - 1);
    const int y0 = std::clamp(static_cast<int>(std::lround(item.source.YMin())), 0, texture.Height() - 1);
    // The lower bound keeps at least one pixel: a source from 70 to 80 on a texture 64 wide
    // becomes 63 to 64.
    const int x1 = std::clamp(static_cast<int>(std::lround(item.source.XMax())), x0 + 1, texture.Width());
    const int y1 = std::clamp(static_cast<int>(std::lround(item.source.YMax())), y0 + 1, texture.Height());
    const std::uint32_t tint = PackTint(item.color);
    // A new key creates an entry with a null surface, which fails the test below and so gets
    // built.
    Entry& entry = entries_[item.key];
    entry.used = true;
    if (entry.surface && entry.texture == item.texture.get() && entry.version == item.textureVersion &&
        entry.source == item.source && entry.tint == tint)
        return entry.surface;
    if (entry.surface) cairo_surface_destroy(entry.surface);
    entry.surface = MakeSurface(texture, x0, y0, x1 - x0, y1 - y0, tint);
    entry.texture = item.texture.get();
    entry.version = item.textureVersion;
    entry.source = item.source;
    entry.tint = tint;
    return entry.surface;
}

void ImagePainter::Paint(cairo_t* cr, const DrawItem& item) {
    cairo_save(cr);
    ClipToFill(cr, item);
    if (item.kind == DrawItem::Kind::Fill || !item.texture) {
        cairo_set_source_rgba(cr, item.color.r, item.color.g, item.color.b, item.color.a);
        cairo_rectangle(cr, 0, 0, item.width, item.height);
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    cairo_surface_t* surface = SurfaceFor(item);
    // Sizes come from the surface because rounding and clamping can make it differ from the item's
    // source rectangle.
    const double sw = cairo_image_surface_get_width(surface);
    const double sh = cairo_image_surface_get_height(surface);
    if (item.tiled) {
        // Tiles start at the box's top-left corner, with one texture pixel to one box unit.
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
        cairo_rectangle(cr, 0, 0, item.width, item.height);
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, item.color.a);
    } else if (item.border.x > 0 || item.border.y > 0 || item.border.z > 0 || item.border.w > 0) {
        PaintSliced(cr, surface, item, sw, sh);
    } else {
        double dx = 0, dy = 0, dw = item.width, dh = item.height;
        if (item.preserveAspect) {
            // The smaller ratio fits both ways: a 100 x 50 texture in a 200 x 200 box scales by 2
            // to 200 x 100, centred with 50 left above and below.
            const double scale = std::min(dw / sw, dh / sh);
            dx = (dw - sw * scale) / 2;
            dy = (dh - sh * scale) / 2;
            dw = sw * scale;
            dh = sh * scale;
        }
        Patch(cr, surface, 0, 0, sw, sh, dx, dy, dw, dh, item.color.a);
    }
    cairo_restore(cr);
}

void ImagePainter::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Survivors have their mark cleared, so each must be painted again before the next Sweep
        // to be kept.
        if (!it->second.used) {
            cairo_surface_destroy(it->second.surface);
            it = entries_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace platform
