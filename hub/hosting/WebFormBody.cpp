#include "hub/hosting/WebFormBody.h"

#include <algorithm>
#include <optional>

namespace hub {

namespace {

std::optional<unsigned char> HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<unsigned char>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<unsigned char>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<unsigned char>(c - 'A' + 10);
    return std::nullopt;
}

std::optional<unsigned char> EscapeAt(std::string_view text, std::size_t i) {
    if (i + 2 >= text.size() || text[i] != '%') return std::nullopt;
    const auto high = HexDigit(text[i + 1]);
    const auto low = HexDigit(text[i + 2]);
    if (!high || !low) return std::nullopt;
    return static_cast<unsigned char>(*high * 16 + *low);
}

bool InRange(unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; }

// Length of the valid UTF-8 sequence that starts at bytes[at], or 0.
std::size_t Utf8SequenceLength(const std::string& bytes, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[at + k]); };
    const std::size_t left = bytes.size() - at;
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char secondLow = 0x80, secondHigh = 0xBF;
    if (InRange(lead, 0xC2, 0xDF)) length = 2;
    else if (lead == 0xE0) length = 3, secondLow = 0xA0;
    else if (lead == 0xED) length = 3, secondHigh = 0x9F;
    else if (InRange(lead, 0xE1, 0xEF)) length = 3;
    else if (lead == 0xF0) length = 4, secondLow = 0x90;
    else if (lead == 0xF4) length = 4, secondHigh = 0x8F;
    else if (InRange(lead, 0xF1, 0xF3)) length = 4;
    else return 0;
    if (left < length || !InRange(byte(1), secondLow, secondHigh)) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (!InRange(byte(k), 0x80, 0xBF)) return 0;
    return length;
}

}  // namespace

std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (!EscapeAt(text, i)) {
            out += text[i++];
            continue;
        }
        // A run of escapes is decoded together so multi-byte characters survive.
        std::string run;
        std::string written;
        while (const auto value = EscapeAt(text, i)) {
            run += static_cast<char>(*value);
            written.append(text.substr(i, 3));
            i += 3;
        }
        std::size_t at = 0;
        while (at < run.size()) {
            const std::size_t length = Utf8SequenceLength(run, at);
            if (length == 0) {
                out.append(written, at * 3, 3);
                ++at;
            } else {
                out.append(run, at, length);
                at += length;
            }
        }
    }
    return out;
}

WebFormFields DecodeWebFormBody(std::string_view body) {
    WebFormFields fields;
    std::size_t start = 0;
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        const std::string_view pair = body.substr(start, end - start);
        start = end + 1;
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || pair.find('=', equals + 1) != std::string_view::npos)
            continue;
        std::string name = PercentDecode(pair.substr(0, equals));
        std::string value = PercentDecode(pair.substr(equals + 1));
        const auto existing = std::find_if(fields.begin(), fields.end(),
                                           [&](const auto& field) { return field.first == name; });
        if (existing != fields.end())
            existing->second = std::move(value);
        else
            fields.emplace_back(std::move(name), std::move(value));
    }
    return fields;
}

}  // namespace hub
