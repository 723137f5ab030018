#include "platform/ui/TextMeasure.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

TextMeasure::Measurer& Current() {
    static TextMeasure::Measurer measurer;
    return measurer;
}

Vector2 Estimate(std::string_view text, int fontSize, float wrapWidth) {
    const float charWidth = 0.5f * static_cast<float>(fontSize);
    float widest = 0;
    int lines = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const auto line = text.substr(start, end - start);
        const auto chars = std::count_if(line.begin(), line.end(),
                                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
        float width = static_cast<float>(chars) * charWidth;
        int rows = 1;
        if (wrapWidth > 0 && width > wrapWidth) {
            rows = static_cast<int>(std::ceil(width / wrapWidth));
            width = wrapWidth;
        }
        widest = std::max(widest, width);
        lines += rows;
        start = end + 1;
    }
    return {widest, static_cast<float>(lines) * 1.2f * static_cast<float>(fontSize)};
}

}  // namespace

Vector2 TextMeasure::Measure(std::string_view text, int fontSize, FontStyle style, float wrapWidth) {
    if (const auto& measurer = Current()) return measurer(text, fontSize, style, wrapWidth);
    return Estimate(text, fontSize, wrapWidth);
}

void TextMeasure::SetMeasurer(Measurer measurer) { Current() = std::move(measurer); }

}  // namespace platform
