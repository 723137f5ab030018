#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/log/Log.h"
#include "framework/preferences/BaseSavableValue.h"
#include "platform/core/DotNetText.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Exception.h"

namespace framework {

// An enumeration value, stored as its text: the member name, the member names
// joined by ", " for a combination of flags, or the decimal number when no
// member (or combination) has the value. Reading parses that text case-
// sensitively; a text that is no T is logged ("Load enum fail: " + the reason)
// and the default is used, leaving the text in the store.
template <platform::NamedEnum T>
class EnumSavableValue final : public BaseSavableValue<T> {
public:
    EnumSavableValue(std::string_view preferenceKey, T defaultValue)
        : BaseSavableValue<T>(preferenceKey, defaultValue) {}

    static std::string ToText(T value) {
        for (const auto& [member, name] : platform::EnumNames<T>::entries)
            if (member == value) return std::string(name);
        // Largest members first, as the runtime decomposes flags.
        auto members = std::vector(platform::EnumNames<T>::entries.begin(),
                                   platform::EnumNames<T>::entries.end());
        std::sort(members.begin(), members.end(),
                  [](const auto& a, const auto& b) { return Bits(a.first) > Bits(b.first); });
        auto rest = Bits(value);
        std::vector<std::string_view> names;
        for (const auto& [member, name] : members) {
            const auto bits = Bits(member);
            if (bits == 0 || (rest & bits) != bits) continue;
            rest = static_cast<Unsigned>(rest & ~bits);
            names.insert(names.begin(), name);
        }
        if (rest != 0 || names.empty()) return platform::ToString(value);
        std::string text(names.front());
        for (std::size_t i = 1; i < names.size(); ++i) text += ", " + std::string(names[i]);
        return text;
    }

    // A member name, member names joined by commas, or a decimal number in the
    // underlying type's range; blanks around each part are allowed.
    // ArgumentException otherwise.
    static T Parse(std::string_view text) {
        const auto trimmed = platform::TrimView(text);
        if (trimmed.empty())
            throw platform::ArgumentException(
                "Must specify valid information for parsing in the string.", "value");
        const char first = trimmed.front();
        if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
            if (auto number = ParseNumber(trimmed)) return *number;
            NotFound(text);
        }
        Unsigned combined = 0;
        for (std::string_view rest = trimmed;;) {
            const auto comma = rest.find(',');
            const auto part = platform::TrimView(rest.substr(0, comma));
            const auto* entry = std::find_if(
                platform::EnumNames<T>::entries.begin(), platform::EnumNames<T>::entries.end(),
                [&](const auto& candidate) { return candidate.second == part; });
            if (entry == platform::EnumNames<T>::entries.end()) NotFound(text);
            combined = static_cast<Unsigned>(combined | Bits(entry->first));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
        return static_cast<T>(static_cast<Underlying>(combined));
    }

protected:
    T LoadValue(const std::string& key) override {
        try {
            return Parse(platform::PlayerPrefs::GetString(key, ToText(this->defaultValue)));
        } catch (const platform::Exception& error) {
            Log::Exception("Load enum fail: " + error.Message());
            return this->defaultValue;
        }
    }

    void SaveValue(const std::string& key) override {
        platform::PlayerPrefs::SetString(key, ToText(this->cachedValue));
    }

private:
    using Underlying = std::underlying_type_t<T>;
    using Unsigned = std::make_unsigned_t<Underlying>;

    static Unsigned Bits(T value) { return static_cast<Unsigned>(static_cast<Underlying>(value)); }

    [[noreturn]] static void NotFound(std::string_view text) {
        throw platform::ArgumentException(
            "Requested value '" + std::string(text) + "' was not found.", "value");
    }

    static std::optional<T> ParseNumber(std::string_view text) {
        if (text.front() == '+') text.remove_prefix(1);
        long long number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc{} || end != text.data() + text.size() ||
            !std::in_range<Underlying>(number))
            return std::nullopt;
        return static_cast<T>(static_cast<Underlying>(number));
    }
};

}  // namespace framework
