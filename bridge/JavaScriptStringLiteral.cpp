#include "bridge/JavaScriptStringLiteral.h"

#include "bridge/Utf8Sequence.h"

namespace Quorvane {

namespace {

void AppendCodeUnit(std::string& out, char32_t unit) {
    static constexpr char hex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += hex[(unit >> shift) & 0xF];
}

void AppendEscaped(std::string& out, char32_t codePoint) {
    switch (codePoint) {
        case '\\': out += "\\\\"; return;
        case '"': out += "\\\""; return;
        case '\b': out += "\\b"; return;
        case '\t': out += "\\t"; return;
        case '\n': out += "\\n"; return;
        case '\f': out += "\\f"; return;
        case '\r': out += "\\r"; return;
        default: break;
    }
    if (codePoint >= 32 && codePoint <= 126) {
        out += static_cast<char>(codePoint);
    } else if (codePoint > 0xFFFF) {
        const char32_t offset = codePoint - 0x10000;
        AppendCodeUnit(out, 0xD800 + (offset >> 10));
        AppendCodeUnit(out, 0xDC00 + (offset & 0x3FF));
    } else {
        AppendCodeUnit(out, codePoint);
    }
}

}  // namespace

std::string ToJavaScriptStringLiteral(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (std::size_t position = 0; position < text.size();) {
        const Utf8Sequence sequence = ReadUtf8Sequence(text, position);
        AppendEscaped(out, sequence.codePoint);
        position += sequence.length;
    }
    out += '"';
    return out;
}

}  // namespace Quorvane
