/*
 * Sets up Pango contexts, fonts and text for layouts, and uses the same pieces to measure text
 * without a drawing surface. The installed measurer makes a fresh layout per call, sets font, text
 * and wrap width on it, and reads its size back.
 */
#include "platform/render/PangoText.h"

#include <pango/pangocairo.h>

#include <string>

#include "platform/ui/TextMeasure.h"

namespace platform {

// The caller owns the returned context and releases it with g_object_unref.
PangoContext* NewLayoutContext() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    // The context keeps its own copy of the options, so they are freed here.
    cairo_font_options_destroy(options);
    return context;
}

void SetLayoutFont(PangoLayout* layout, int fontSize, FontStyle style) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, std::string(FontFamily).c_str());
    // An absolute size is in device units, not points, so screen resolution does not scale it: 14
    // pixels are passed as 14 * 1024 = 14336.
    pango_font_description_set_absolute_size(font, static_cast<double>(fontSize) * PANGO_SCALE);
    const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    const bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

void SetLayoutText(PangoLayout* layout, std::string_view text, bool markup) {
    const auto length = static_cast<int>(text.size());
    // Parsed once as a trial, because setting invalid markup only logs a warning and leaves the
    // text unset. Text that fails is shown literally, tags included.
    if (markup && pango_parse_markup(text.data(), length, 0, nullptr, nullptr, nullptr, nullptr)) {
        pango_layout_set_markup(layout, text.data(), length);
        return;
    }
    pango_layout_set_text(layout, text.data(), length);
}

void InstallPangoTextMeasure() {
    TextMeasure::SetMeasurer([](std::string_view text, int fontSize, FontStyle style, float wrapWidth) {
        // Created on the first measurement and then shared by later ones.
        static PangoContext* context = NewLayoutContext();
        PangoLayout* layout = pango_layout_new(context);
        SetLayoutFont(layout, fontSize, style);
        SetLayoutText(layout, text, false);
        // A width of zero or less means no wrapping. Otherwise lines break between words, and
        // inside a word only when it cannot fit on a line.
        if (wrapWidth > 0) {
            pango_layout_set_width(layout, static_cast<int>(wrapWidth * PANGO_SCALE));
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        }
        PangoRectangle logical;
        // The logical rectangle, unlike the ink one, counts spaces and full line height.
        pango_layout_get_pixel_extents(layout, nullptr, &logical);
        g_object_unref(layout);
        return Vector2(static_cast<float>(logical.width), static_cast<float>(logical.height));
    });
}

}  // namespace platform
