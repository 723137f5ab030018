#include "hub/remoteconfig/RemoteConfig.h"


#include <cstdint>

#include "platform/core/DotNetText.h"
#include "platform/core/Exception.h"

namespace hub {

namespace {

// White space as the invariant culture's number and boolean readers skip it.
std::string_view TrimWhite(std::string_view text) {
    constexpr std::string_view white = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(white);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(white) - first + 1);
}

}  // namespace

void IntRemoteConfig::Parse(std::string_view text) {
    std::string_view digits = TrimWhite(text);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        throw platform::FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
    std::int64_t magnitude = 0;
    for (const char digit : digits) {
        magnitude = magnitude * 10 + (digit - '0');
        if (magnitude > std::int64_t{INT32_MAX} + 1)
            throw platform::FormatException("Value was either too large or too small for an Int32.");
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX || value < INT32_MIN)
        throw platform::FormatException("Value was either too large or too small for an Int32.");
    Value = static_cast<std::int32_t>(value);
}

std::string IntRemoteConfig::ValueText() const { return std::to_string(Value); }

void BoolRemoteConfig::Parse(std::string_view text) {
    const std::string_view word = TrimWhite(text);
    if (platform::EqualsIgnoreCase(word, "true"))
        Value = true;
    else if (platform::EqualsIgnoreCase(word, "false"))
        Value = false;
    else
        throw platform::FormatException("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

std::string BoolRemoteConfig::ValueText() const { return platform::BoolText(Value); }

void StringRemoteConfig::Parse(std::string_view text) { Value = std::string(text); }

std::string StringRemoteConfig::ValueText() const { return Value; }

}  // namespace hub
