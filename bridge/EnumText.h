#pragma once

#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

#include "platform/core/DotNetText.h"
#include "platform/core/EnumNames.h"

namespace Quorvane {

// Reads an enumeration written as a member name or as its decimal number.
// A number is taken as the raw value whenever it fits the underlying type, member
// or not, so the receiver can reject an undefined value by its number.
template <platform::NamedEnum E>
std::optional<E> ParseMemberOrNumber(std::string_view text, bool ignoreCase) {
    for (const auto& [member, name] : platform::EnumNames<E>::entries) {
        if (ignoreCase ? platform::EqualsIgnoreCase(name, text) : name == text) return member;
    }
    if (text.empty()) return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    using U = std::underlying_type_t<E>;
    unsigned long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (number > static_cast<unsigned long long>(std::numeric_limits<U>::max())) return std::nullopt;
    return static_cast<E>(static_cast<U>(number));
}

}  // namespace Quorvane
