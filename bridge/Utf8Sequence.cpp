#include "bridge/Utf8Sequence.h"

namespace Quorvane {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

}  // namespace

Utf8Sequence ReadUtf8Sequence(std::string_view text, std::size_t position) {
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(position);
    if (lead < 0x80) return {lead, 1, true};

    std::size_t needed = 0;
    char32_t codePoint = 0;
    unsigned char lower = 0x80;
    unsigned char upper = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        needed = 1;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        needed = 2;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) lower = 0xA0;  // no overlong forms
        if (lead == 0xED) upper = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        needed = 3;
        codePoint = lead & 0x07;
        if (lead == 0xF0) lower = 0x90;  // no overlong forms
        if (lead == 0xF4) upper = 0x8F;  // nothing above U+10FFFF
    } else {
        return {ReplacementCharacter, 1, false};
    }

    for (std::size_t k = 1; k <= needed; ++k) {
        const std::size_t i = position + k;
        if (i >= text.size() || byteAt(i) < lower || byteAt(i) > upper) {
            return {ReplacementCharacter, k, false};
        }
        codePoint = (codePoint << 6) | (byteAt(i) & 0x3F);
        lower = 0x80;
        upper = 0xBF;
    }
    return {codePoint, needed + 1, true};
}

}  // namespace Quorvane
