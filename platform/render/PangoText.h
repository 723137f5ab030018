#pragma once

#include <string_view>

#include "platform/ui/FontStyle.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace platform {

// The font family every text of the hub is set in.
inline constexpr std::string_view FontFamily = "DejaVu Sans";

// A Pango context of its own for laying out text away from any surface: no
// hinting of metrics, so a layout measures the same on every target.
PangoContext* NewLayoutContext();
// Sets the layout's font: the family at `fontSize` pixels, in the style.
void SetLayoutFont(PangoLayout* layout, int fontSize, FontStyle style);
// Sets markup when it parses, else the text as it is.
void SetLayoutText(PangoLayout* layout, std::string_view text, bool markup);
// Makes TextMeasure lay text out with Pango.
void InstallPangoTextMeasure();

}  // namespace platform
