#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/ui/FontStyle.h"

namespace platform {

// Measures text for layout where the engine would ask its font: the renderer
// installs one that lays the text out; without it, an estimate (half the font
// size per character, 1.2 font sizes per line). A wrap width of 0 or less
// means no wrapping.
class TextMeasure {
public:
    using Measurer =
        std::function<Vector2(std::string_view text, int fontSize, FontStyle style, float wrapWidth)>;

    static Vector2 Measure(std::string_view text, int fontSize, FontStyle style, float wrapWidth = 0);
    // An empty measurer puts the estimate back.
    static void SetMeasurer(Measurer measurer);
};

}  // namespace platform
