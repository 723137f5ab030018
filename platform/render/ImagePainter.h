#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/render/DisplayList.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace platform {

// Paints plain fills and textures (simple, preserve-aspect, sliced, tiled,
// filled by amount and method) in an item's box. Keeps one premultiplied,
// tinted surface per element, rebuilt when its texture, pixels, part or tint change.
class ImagePainter {
public:
    ImagePainter() = default;
    ~ImagePainter();
    ImagePainter(const ImagePainter&) = delete;
    ImagePainter& operator=(const ImagePainter&) = delete;

    // The current context transform maps the item's box.
    void Paint(cairo_t* cr, const DrawItem& item);
    // Drops the surfaces of elements not painted since the last call.
    void Sweep();

private:
    struct Entry {
        const void* texture = nullptr;
        std::uint64_t version = 0;
        Rect source;
        std::uint32_t tint = 0;
        cairo_surface_t* surface = nullptr;
        bool used = false;
    };

    cairo_surface_t* SurfaceFor(const DrawItem& item);

    std::unordered_map<std::uintptr_t, Entry> entries_;
};

}  // namespace platform
