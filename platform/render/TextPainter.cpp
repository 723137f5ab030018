#include "platform/render/TextPainter.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "platform/render/PangoText.h"

namespace platform {

namespace {

int Column(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
int Row(TextAnchor anchor) { return static_cast<int>(anchor) / 3; }

}  // namespace

TextPainter::TextPainter() : context_(NewLayoutContext()) {}

TextPainter::~TextPainter() {
    for (auto& [key, entry] : entries_)
        if (entry.layout) g_object_unref(entry.layout);
    g_object_unref(context_);
}

TextPainter::Entry& TextPainter::LayoutFor(const DrawItem& item) {
    Entry& entry = entries_[item.key];
    entry.used = true;
    if (entry.layout && entry.text == item.text && entry.markup == item.markup && entry.fontSize == item.fontSize &&
        entry.fontStyle == item.fontStyle && entry.alignment == item.alignment && entry.wrap == item.wrap &&
        entry.truncate == item.truncate && entry.lineSpacing == item.lineSpacing && entry.width == item.width &&
        entry.height == item.height)
        return entry;
    if (!entry.layout) entry.layout = pango_layout_new(context_);
    PangoLayout* layout = entry.layout;
    SetLayoutFont(layout, item.fontSize, item.fontStyle);
    SetLayoutText(layout, item.text, item.markup);
    pango_layout_set_width(layout, item.wrap ? static_cast<int>(item.width * PANGO_SCALE) : -1);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    static constexpr PangoAlignment alignments[3] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(layout, alignments[Column(item.alignment)]);
    pango_layout_set_line_spacing(layout, item.lineSpacing == 1.0f ? 0.0f : item.lineSpacing);

    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    entry.textWidth = logical.width;
    entry.shownHeight = logical.height;
    if (item.truncate && logical.height > item.height) {
        // Only whole lines that fit in the box are shown.
        entry.shownHeight = 0;
        PangoLayoutIter* iter = pango_layout_get_iter(layout);
        do {
            int top = 0, bottom = 0;
            pango_layout_iter_get_line_yrange(iter, &top, &bottom);
            const double lineBottom = static_cast<double>(bottom) / PANGO_SCALE;
            if (lineBottom > item.height + 0.5) break;
            entry.shownHeight = lineBottom;
        } while (pango_layout_iter_next_line(iter));
        pango_layout_iter_free(iter);
    }
    entry.text = item.text;
    entry.markup = item.markup;
    entry.fontSize = item.fontSize;
    entry.fontStyle = item.fontStyle;
    entry.alignment = item.alignment;
    entry.wrap = item.wrap;
    entry.truncate = item.truncate;
    entry.lineSpacing = item.lineSpacing;
    entry.width = item.width;
    entry.height = item.height;
    return entry;
}

void TextPainter::Paint(cairo_t* cr, const DrawItem& item) {
    Entry& entry = LayoutFor(item);
    if (entry.shownHeight <= 0) return;
    const int column = Column(item.alignment);
    const double x = item.wrap ? 0.0 : (column == 0 ? 0.0 : (item.width - entry.textWidth) / (column == 1 ? 2.0 : 1.0));
    const int row = Row(item.alignment);
    const double y = row == 0 ? 0.0 : (item.height - entry.shownHeight) / (row == 1 ? 2.0 : 1.0);
    cairo_save(cr);
    if (item.truncate) {
        cairo_rectangle(cr, -1e5, y, 2e5, entry.shownHeight);
        cairo_clip(cr);
    }
    cairo_move_to(cr, x, y);
    cairo_set_source_rgba(cr, item.color.r, item.color.g, item.color.b, item.color.a);
    pango_cairo_show_layout(cr, entry.layout);
    cairo_restore(cr);
}

void TextPainter::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.used) {
            if (it->second.layout) g_object_unref(it->second.layout);
            it = entries_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace platform
