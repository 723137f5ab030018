#include "platform/core/DotNetText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "platform/core/Exception.h"

namespace platform {

std::string HexUpper(std::uint64_t value, int digits) {
    return fmt::format("{:0{}X}", value, digits);
}

std::string FloatText(double value) { return fmt::format("{}", value); }
std::string FloatText(float value) { return fmt::format("{}", value); }

namespace {

// ASCII only, whatever locale the process has set (the toolkit sets the user's).
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerAscii(c);
    return out;
}

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = UpperAscii(c);
    return out;
}

std::string_view TrimView(std::string_view text) {
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

bool IsNullOrWhiteSpace(std::string_view text) { return TrimView(text).empty(); }

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::optional<std::int32_t> TryParseInt32(std::string_view text) {
    text = TrimView(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    constexpr std::int64_t limit = std::int64_t{INT32_MAX} + 1;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
    return text;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Characters, not bytes, as padding counts them.
std::size_t CodePoints(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The digits at `at`, moving past them; FormatException when there are none
// or they make a number beyond what any format needs.
std::size_t ReadNumber(std::string_view format, std::size_t& at) {
    constexpr std::size_t limit = 1'000'000;
    const std::size_t start = at;
    std::size_t number = 0;
    while (at < format.size() && IsDigit(format[at])) {
        number = number * 10 + static_cast<std::size_t>(format[at] - '0');
        if (number >= limit) throw FormatException();
        ++at;
    }
    if (at == start) throw FormatException();
    return number;
}

void SkipBlanks(std::string_view format, std::size_t& at) {
    while (at < format.size() && format[at] == ' ') ++at;
}

}  // namespace

std::string FormatComposite(std::string_view format, std::span<const std::string> args) {
    std::string out;
    out.reserve(format.size());
    std::size_t at = 0;
    while (at < format.size()) {
        const char c = format[at];
        if (c == '}') {
            if (at + 1 < format.size() && format[at + 1] == '}') {
                out += '}';
                at += 2;
                continue;
            }
            throw FormatException();
        }
        if (c != '{') {
            out += c;
            ++at;
            continue;
        }
        if (at + 1 < format.size() && format[at + 1] == '{') {
            out += '{';
            at += 2;
            continue;
        }
        ++at;
        const std::size_t index = ReadNumber(format, at);
        SkipBlanks(format, at);
        std::size_t width = 0;
        bool left = false;
        if (at < format.size() && format[at] == ',') {
            ++at;
            SkipBlanks(format, at);
            if (at < format.size() && format[at] == '-') {
                left = true;
                ++at;
            }
            width = ReadNumber(format, at);
            SkipBlanks(format, at);
        }
        if (at < format.size() && format[at] == ':') {
            while (at < format.size() && format[at] != '}') {
                if (format[at] == '{') throw FormatException();
                ++at;
            }
        }
        if (at >= format.size() || format[at] != '}') throw FormatException();
        ++at;
        if (index >= args.size())
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size "
                "of the argument list.");
        const std::string& arg = args[index];
        const std::size_t length = CodePoints(arg);
        const std::string padding(width > length ? width - length : 0, ' ');
        out += left ? arg + padding : padding + arg;
    }
    return out;
}

}  // namespace platform
