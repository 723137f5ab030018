#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/render/DisplayList.h"

typedef struct _cairo cairo_t;
typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace platform {

// Paints text items with Pango in the DejaVu fonts: wrapped at the box's width
// or running past it, aligned in the box by the item's anchor, whole lines
// below the box dropped when truncating. Keeps one layout per element, rebuilt
// when its text, font, box or spacing change.
class TextPainter {
public:
    TextPainter();
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    void Paint(cairo_t* cr, const DrawItem& item);
    // Drops the layouts of elements not painted since the last call.
    void Sweep();

private:
    struct Entry {
        std::string text;
        bool markup = false;
        int fontSize = 0;
        FontStyle fontStyle = FontStyle::Normal;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = false;
        bool truncate = false;
        float lineSpacing = 1;
        float width = 0;
        float height = 0;
        PangoLayout* layout = nullptr;
        // The text's size, and the height of the lines shown.
        double textWidth = 0;
        double shownHeight = 0;
        bool used = false;
    };

    Entry& LayoutFor(const DrawItem& item);

    PangoContext* context_ = nullptr;
    std::unordered_map<std::uintptr_t, Entry> entries_;
};

}  // namespace platform
