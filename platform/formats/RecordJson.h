#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/DotNetText.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Exception.h"
#include "platform/core/RecordFields.h"
#include "platform/core/TypeName.h"

namespace platform {

// Which JSON writer's rules a conversion follows.
enum class JsonStyle : std::uint8_t {
    // The general serializer: absent values are null; member names match exactly,
    // else regardless of case; enumerations read from numbers or member names;
    // a type with its own nlohmann conversion (to_json / from_json found by ADL)
    // is written and read by it.
    Serializer,
    // The engine's utility: there is no null, so an absent text is written as "",
    // an absent record as its default and an absent vector as []; member names
    // match exactly; enumerations are numbers.
    EngineUtility,
};

template <>
struct EnumNames<JsonStyle> {
    static constexpr std::array<std::pair<JsonStyle, std::string_view>, 2> entries{{
        {JsonStyle::Serializer, "Serializer"},
        {JsonStyle::EngineUtility, "EngineUtility"},
    }};
};

// A record with its own nlohmann conversion.
template <typename V>
concept HasJsonConversion =
    Record<V> &&
    requires(nlohmann::json& json, const V& value) {
        nlohmann::adl_serializer<V>::to_json(json, value);
    } && requires(const nlohmann::json& json, V& value) {
        nlohmann::adl_serializer<V>::from_json(json, value);
    };

// Serial values (RecordFields.h) to JSON trees and back. Records are objects of
// their fields in declaration order; unknown members are ignored and missing ones
// keep the value they had. Floats are written in their shortest exact form, the
// non-finite ones as the texts "NaN", "Infinity" and "-Infinity". A JSON value
// of the wrong kind raises FormatException.
template <JsonStyle Style>
class RecordJson {
public:
    template <SerialValue V>
    static nlohmann::ordered_json Write(const V& value) {
        if constexpr (Style == JsonStyle::Serializer && HasJsonConversion<V>) {
            return nlohmann::ordered_json(nlohmann::json(value));
        } else if constexpr (std::same_as<V, bool> || std::is_integral_v<V>) {
            return value;
        } else if constexpr (std::is_floating_point_v<V>) {
            return WriteFloat(value);
        } else if constexpr (SerialEnum<V>) {
            return static_cast<std::underlying_type_t<V>>(value);
        } else if constexpr (std::same_as<V, std::string>) {
            return value;
        } else if constexpr (Record<V>) {
            auto object = nlohmann::ordered_json::object();
            ForEachField<V>([&](const auto& field) {
                object[std::string(field.name)] = Write(value.*field.member);
            });
            return object;
        } else if constexpr (IsStdOptional<V>::value) {
            if (value) return Write(*value);
            if constexpr (Style == JsonStyle::Serializer) return nullptr;
            else return Write(typename V::value_type{});
        } else {
            auto array = nlohmann::ordered_json::array();
            for (const auto& element : value) array.push_back(Write(ElementValue(element)));
            return array;
        }
    }

    template <SerialValue V>
    static void Read(const nlohmann::json& node, V& out) {
        if constexpr (Style == JsonStyle::Serializer && HasJsonConversion<V>) {
            try {
                nlohmann::adl_serializer<V>::from_json(node, out);
            } catch (const nlohmann::json::exception& error) {
                throw FormatException(error.what());
            }
        } else if constexpr (std::same_as<V, bool>) {
            if (!node.is_boolean()) Mismatch<V>(node);
            out = node.get<bool>();
        } else if constexpr (std::is_integral_v<V>) {
            out = ReadInteger<V>(node);
        } else if constexpr (std::is_floating_point_v<V>) {
            out = ReadFloat<V>(node);
        } else if constexpr (SerialEnum<V>) {
            out = ReadEnum<V>(node);
        } else if constexpr (IsStdOptional<V>::value) {
            if (node.is_null()) {
                out.reset();
                return;
            }
            typename V::value_type value{};
            Read(node, value);
            out = std::move(value);
        } else if (node.is_null()) {
            out = V{};
        } else if constexpr (std::same_as<V, std::string>) {
            if (!node.is_string()) Mismatch<V>(node);
            out = node.get<std::string>();
        } else if constexpr (Record<V>) {
            if (!node.is_object()) Mismatch<V>(node);
            ForEachField<V>([&](const auto& field) {
                if (const auto* member = FindMember(node, field.name))
                    Read(*member, out.*field.member);
            });
        } else {
            if (!node.is_array()) Mismatch<V>(node);
            V elements;
            elements.reserve(node.size());
            for (const auto& item : node) {
                typename V::value_type element{};
                Read(item, element);
                elements.push_back(std::move(element));
            }
            out = std::move(elements);
        }
    }

private:
    // std::vector<bool> hands out proxies.
    template <typename E>
    static const E& ElementValue(const E& element) {
        return element;
    }
    static bool ElementValue(std::vector<bool>::const_reference element) { return element; }

    template <typename F>
    static nlohmann::ordered_json WriteFloat(F value) {
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
        if constexpr (std::same_as<F, double>) {
            return value;
        } else {
            // The double nearest to the float's shortest text, so it prints as that text.
            char text[32];
            const auto written = std::to_chars(text, text + sizeof text, value);
            double widened = 0;
            std::from_chars(text, written.ptr, widened);
            return widened;
        }
    }

    template <typename V>
    [[noreturn]] static void Mismatch(const nlohmann::json& node) {
        const auto shown = node.is_primitive() ? node.dump() : std::string(node.type_name());
        throw FormatException(fmt::format("Error converting value {} to type '{}'.",
                                          shown.substr(0, 64), TypeLabel<V>()));
    }

    // The runtime's names for the primitive types, "T[]" for a vector of T.
    template <typename V>
    static std::string TypeLabel() {
        if constexpr (std::same_as<V, bool>) return "Boolean";
        else if constexpr (std::same_as<V, std::string>) return "String";
        else if constexpr (std::same_as<V, std::int8_t>) return "SByte";
        else if constexpr (std::same_as<V, std::uint8_t>) return "Byte";
        else if constexpr (std::same_as<V, std::int16_t>) return "Int16";
        else if constexpr (std::same_as<V, std::uint16_t>) return "UInt16";
        else if constexpr (std::same_as<V, std::int32_t>) return "Int32";
        else if constexpr (std::same_as<V, std::uint32_t>) return "UInt32";
        else if constexpr (std::same_as<V, std::int64_t>) return "Int64";
        else if constexpr (std::same_as<V, std::uint64_t>) return "UInt64";
        else if constexpr (std::same_as<V, float>) return "Single";
        else if constexpr (std::same_as<V, double>) return "Double";
        else if constexpr (IsStdOptional<V>::value) return TypeLabel<typename V::value_type>();
        else if constexpr (IsStdVector<V>::value) return TypeLabel<typename V::value_type>() + "[]";
        else return FullTypeName<V>();
    }

    template <typename V>
    static V ReadInteger(const nlohmann::json& node) {
        if (node.is_number_unsigned()) {
            const auto number = node.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<V>::max()))
                return static_cast<V>(number);
        } else if (node.is_number_integer()) {
            const auto number = node.get<std::int64_t>();
            if (std::in_range<V>(number)) return static_cast<V>(number);
        } else if (node.is_number_float()) {
            // A whole number within [lower, upper): the bounds are exact powers of two.
            const double number = node.get<double>();
            const double upper = std::ldexp(1.0, std::numeric_limits<V>::digits);
            const double lower = std::is_signed_v<V> ? -upper : 0.0;
            if (number == std::trunc(number) && number >= lower && number < upper)
                return static_cast<V>(number);
        }
        Mismatch<V>(node);
    }

    template <typename V>
    static V ReadFloat(const nlohmann::json& node) {
        if (node.is_number()) return static_cast<V>(node.get<double>());
        if (node.is_string()) {
            const auto& text = node.get_ref<const std::string&>();
            if (text == "NaN") return std::numeric_limits<V>::quiet_NaN();
            if (text == "Infinity") return std::numeric_limits<V>::infinity();
            if (text == "-Infinity") return -std::numeric_limits<V>::infinity();
        }
        Mismatch<V>(node);
    }

    template <typename V>
    static V ReadEnum(const nlohmann::json& node) {
        using U = std::underlying_type_t<V>;
        if constexpr (Style == JsonStyle::Serializer && NamedEnum<V>) {
            if (node.is_string()) {
                for (const auto& [member, name] : EnumNames<V>::entries)
                    if (EqualsIgnoreCase(name, node.get_ref<const std::string&>())) return member;
                Mismatch<V>(node);
            }
        }
        if (!node.is_number_integer()) Mismatch<V>(node);
        return static_cast<V>(ReadInteger<U>(node));
    }

    static const nlohmann::json* FindMember(const nlohmann::json& object, std::string_view name) {
        if (const auto found = object.find(name); found != object.end()) return &*found;
        if constexpr (Style == JsonStyle::Serializer) {
            for (const auto& [key, value] : object.items())
                if (EqualsIgnoreCase(key, name)) return &value;
        }
        return nullptr;
    }
};

}  // namespace platform
