#include "bridge/LoneSurrogates.h"

#include <cstddef>
#include <optional>

namespace Quorvane {

namespace {

constexpr std::string_view Replacement = "\\ufffd";
constexpr std::size_t EscapeLength = 6;  // \uXXXX

// The code unit of the "\uXXXX" escape at `at`, if there is one.
std::optional<unsigned> EscapedUnit(std::string_view json, std::size_t at) {
    if (at + EscapeLength > json.size() || json[at] != '\\' || json[at + 1] != 'u') return std::nullopt;
    unsigned unit = 0;
    for (std::size_t k = at + 2; k < at + EscapeLength; ++k) {
        const char c = json[k];
        unit <<= 4;
        if (c >= '0' && c <= '9')
            unit |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            unit |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            unit |= static_cast<unsigned>(c - 'A' + 10);
        else
            return std::nullopt;
    }
    return unit;
}

bool IsHigh(unsigned unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string ReplaceLoneSurrogateEscapes(std::string_view json) {
    std::string out;
    out.reserve(json.size());
    bool inString = false;
    std::size_t i = 0;
    while (i < json.size()) {
        const char c = json[i];
        if (!inString || c != '\\') {
            if (c == '"') inString = !inString;
            out.push_back(c);
            ++i;
            continue;
        }
        const auto unit = EscapedUnit(json, i);
        if (!unit) {
            // Any other escape: the backslash and the character it escapes.
            out.append(json.substr(i, 2));
            i += 2;
            continue;
        }
        if (IsHigh(*unit)) {
            const auto next = EscapedUnit(json, i + EscapeLength);
            if (next && IsLow(*next)) {
                out.append(json.substr(i, 2 * EscapeLength));
                i += 2 * EscapeLength;
                continue;
            }
        }
        out.append(IsHigh(*unit) || IsLow(*unit) ? Replacement : json.substr(i, EscapeLength));
        i += EscapeLength;
    }
    return out;
}

}  // namespace Quorvane
