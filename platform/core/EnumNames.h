#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace platform {

// Specialised once next to each enumeration:
//   template <> struct EnumNames<AdPlace> {
//       static constexpr std::array<std::pair<AdPlace, std::string_view>, 2> entries{{...}};
//   };
template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::entries; };

// The member name, or the number for a value outside the declared set (as the
// runtime the system was written for prints it).
template <NamedEnum E>
std::string ToString(E value) {
    for (const auto& [member, name] : EnumNames<E>::entries)
        if (member == value) return std::string(name);
    using U = std::underlying_type_t<E>;
    if constexpr (std::is_signed_v<U>)
        return std::to_string(static_cast<long long>(value));
    else
        return std::to_string(static_cast<unsigned long long>(value));
}

// Exact member-name match.
template <NamedEnum E>
std::optional<E> Parse(std::string_view text) {
    for (const auto& [member, name] : EnumNames<E>::entries)
        if (name == text) return member;
    return std::nullopt;
}

template <NamedEnum E>
constexpr bool IsDefined(E value) {
    for (const auto& [member, name] : EnumNames<E>::entries)
        if (member == value) return true;
    return false;
}

}  // namespace platform
