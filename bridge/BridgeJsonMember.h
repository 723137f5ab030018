#pragma once

#include <limits>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "bridge/EnumText.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Exception.h"

namespace Quorvane {

// How one member of a bridge JSON payload is written and read. Reading is as
// lenient as the games' JSON library: an absent or null member reads as the
// type's default, and a member of the wrong kind raises FormatException.
template <typename T>
struct BridgeJsonMember;

// Text: a JSON string; a number or a boolean is taken as its text.
template <>
struct BridgeJsonMember<std::string> {
    static nlohmann::ordered_json Write(const std::string& value) { return value; }
    static std::string Read(const nlohmann::json& node);
};

// Enumeration: written as its number; read from a number or from a member name
// (any case) or number written as a JSON string.
template <platform::NamedEnum E>
struct BridgeJsonMember<E> {
    using U = std::underlying_type_t<E>;

    static nlohmann::ordered_json Write(E value) { return static_cast<U>(value); }

    static E Read(const nlohmann::json& node) {
        if (node.is_null()) return E{};
        if (node.is_number_unsigned() || node.is_number_integer()) {
            const auto number = node.get<long long>();
            if (number >= 0 && static_cast<unsigned long long>(number) <=
                                   static_cast<unsigned long long>(std::numeric_limits<U>::max())) {
                return static_cast<E>(static_cast<U>(number));
            }
        } else if (node.is_string()) {
            if (auto member = ParseMemberOrNumber<E>(node.get_ref<const std::string&>(), true)) {
                return *member;
            }
        }
        throw platform::FormatException("Unreadable enumeration value: " + node.dump());
    }
};

}  // namespace Quorvane
