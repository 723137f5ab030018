#include "bridge/FormBody.h"

#include <algorithm>
#include <optional>

#include "bridge/Utf8Sequence.h"

namespace Quorvane {

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::optional<char> EscapedByte(std::string_view text, std::size_t position) {
    if (position + 3 > text.size() || text[position] != '%') return std::nullopt;
    const auto high = HexDigit(text[position + 1]);
    const auto low = HexDigit(text[position + 2]);
    if (!high || !low) return std::nullopt;
    return static_cast<char>(*high * 16 + *low);
}

// Appends a run of consecutive escapes: the bytes of its valid UTF-8 sequences,
// and the escapes themselves where the bytes are not valid UTF-8.
void AppendEscapeRun(std::string& out, std::string_view escapes, std::string_view bytes) {
    for (std::size_t position = 0; position < bytes.size();) {
        const Utf8Sequence sequence = ReadUtf8Sequence(bytes, position);
        if (sequence.valid) {
            out.append(bytes.substr(position, sequence.length));
        } else {
            out.append(escapes.substr(position * 3, sequence.length * 3));
        }
        position += sequence.length;
    }
}

}  // namespace

std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t runStart = position;
        std::string bytes;
        while (const auto byte = EscapedByte(text, position)) {
            bytes += *byte;
            position += 3;
        }
        if (!bytes.empty()) {
            AppendEscapeRun(out, text.substr(runStart, position - runStart), bytes);
            continue;
        }
        out += text[position++];
    }
    return out;
}

MessageFields DecodeFormBody(std::string_view body) {
    MessageFields fields;
    for (std::size_t start = 0; start <= body.size();) {
        const std::size_t end = std::min(body.find('&', start), body.size());
        const std::string_view pair = body.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos && pair.find('=', equals + 1) == std::string_view::npos) {
            fields.Set(PercentDecode(pair.substr(0, equals)), PercentDecode(pair.substr(equals + 1)));
        }
        start = end + 1;
    }
    return fields;
}

}  // namespace Quorvane
