#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Texts formatted the way the runtime the system was written for prints them.

// "True" / "False".
inline std::string BoolText(bool value) { return value ? "True" : "False"; }

// "{0:X<digits>}": uppercase hexadecimal, at least `digits` digits.
std::string HexUpper(std::uint64_t value, int digits);

// Shortest text that reads back as the same value: 1 -> "1", 0.5 -> "0.5".
std::string FloatText(double value);
std::string FloatText(float value);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
std::string_view TrimView(std::string_view text);
std::string Trim(std::string_view text);
bool IsNullOrWhiteSpace(std::string_view text);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// As int.TryParse reads a 32-bit integer: blanks around it, one optional sign,
// decimal digits; none for anything else or a value out of range.
std::optional<std::int32_t> TryParseInt32(std::string_view text);

// Composite formatting over text arguments: "{0}", "{1}", ... take the
// arguments in order, "{0,5}" / "{0,-5}" pad to the right or left, a format
// after ":" is ignored (texts have none), "{{" and "}}" stand for braces.
// FormatException for a malformed format or an index without an argument.
std::string FormatComposite(std::string_view format, std::span<const std::string> args);

}  // namespace platform
