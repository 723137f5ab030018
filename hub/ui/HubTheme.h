#pragma once

#include <string_view>

#include "platform/core/Math.h"

namespace hub {

// The hub's look, read by every window template from the resource "UI/HubTheme":
// one palette, one corner radius, the font sizes and the spacing unit (layout
// units of the 1080 x 1920 design).
struct HubTheme {
    static constexpr std::string_view ResourcePath = "UI/HubTheme";

    struct Palette {
        platform::Color background;
        platform::Color surface;
        platform::Color primary;
        platform::Color primaryText;
        platform::Color text;
        platform::Color textMuted;
        platform::Color track;
        platform::Color error;
        platform::Color warning;
        platform::Color scrim;
    };

    struct FontSizes {
        int title = 0;
        int heading = 0;
        int body = 0;
        int button = 0;
        int caption = 0;
    };

    Palette palette;
    float radius = 0;
    FontSizes fontSizes;
    float spacing = 0;

    // The theme of the resources folder, read on first use. A missing or
    // malformed file: InvalidOperationException / FormatException.
    static const HubTheme& Current();
    // Every field is required; colours are "#RRGGBB" or "#RRGGBBAA".
    static HubTheme Parse(std::string_view json);
};

}  // namespace hub
