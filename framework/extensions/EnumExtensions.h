#pragma once

#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

#include "platform/core/DotNetText.h"
#include "platform/core/EnumNames.h"

namespace framework {

class EnumExtensions {
public:
    // `value` as a member of TEnum, regardless of letter case and surrounding
    // blanks: a member name, a decimal integer (whether or not a member has that
    // number) or comma-separated names OR'd together. Empty, absent or
    // unparsable text gives `defaultValue`.
    template <platform::NamedEnum TEnum>
    static TEnum ToEnum(std::string_view value, TEnum defaultValue = TEnum{}) {
        return Parse<TEnum>(value).value_or(defaultValue);
    }

    // A null pointer is absent text.
    template <platform::NamedEnum TEnum>
    static TEnum ToEnum(const char* value, TEnum defaultValue = TEnum{}) {
        if (value == nullptr) return defaultValue;
        return ToEnum<TEnum>(std::string_view(value), defaultValue);
    }

private:
    template <typename TEnum>
    using Underlying = std::underlying_type_t<TEnum>;

    template <typename TEnum>
    static std::optional<TEnum> Parse(std::string_view value) {
        value = platform::TrimView(value);
        if (value.empty()) return std::nullopt;
        const char first = value.front();
        if ((first >= '0' && first <= '9') || first == '-' || first == '+')
            if (auto number = ParseNumber<TEnum>(value)) return number;
        return ParseNames<TEnum>(value);
    }

    // Whole text as a number that fits the enumeration's underlying type.
    template <typename TEnum>
    static std::optional<TEnum> ParseNumber(std::string_view text) {
        using U = Underlying<TEnum>;
        const bool negative = text.front() == '-';
        if (negative || text.front() == '+') text.remove_prefix(1);
        if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
        unsigned long long magnitude = 0;
        const auto [end, error] =
            std::from_chars(text.data(), text.data() + text.size(), magnitude);
        if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;

        const auto max = static_cast<unsigned long long>(std::numeric_limits<U>::max());
        if constexpr (std::is_unsigned_v<U>) {
            if ((negative && magnitude != 0) || magnitude > max) return std::nullopt;
            return static_cast<TEnum>(static_cast<U>(magnitude));
        } else {
            if (magnitude > max + (negative ? 1 : 0)) return std::nullopt;
            if (!negative) return static_cast<TEnum>(static_cast<U>(magnitude));
            if (magnitude == max + 1) return static_cast<TEnum>(std::numeric_limits<U>::min());
            return static_cast<TEnum>(static_cast<U>(-static_cast<long long>(magnitude)));
        }
    }

    template <typename TEnum>
    static std::optional<TEnum> ParseNames(std::string_view text) {
        using U = Underlying<TEnum>;
        U combined{};
        while (true) {
            const auto comma = text.find(',');
            const auto part = platform::TrimView(text.substr(0, comma));
            const auto member = FindName<TEnum>(part);
            if (!member) return std::nullopt;
            combined = static_cast<U>(combined | static_cast<U>(*member));
            if (comma == std::string_view::npos) break;
            text.remove_prefix(comma + 1);
        }
        return static_cast<TEnum>(combined);
    }

    template <typename TEnum>
    static std::optional<TEnum> FindName(std::string_view name) {
        for (const auto& [member, memberName] : platform::EnumNames<TEnum>::entries)
            if (platform::EqualsIgnoreCase(memberName, name)) return member;
        return std::nullopt;
    }
};

}  // namespace framework
