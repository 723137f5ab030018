#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "bridge/BridgeJsonMember.h"
#include "bridge/LoneSurrogates.h"
#include "platform/core/DotNetText.h"
#include "platform/core/Exception.h"

namespace Quorvane {

// A bridge payload: the JSON object {"key":...,"value":...}, members in that order.
template <typename TKey, typename TValue>
struct KeyValueContainer {
    TKey key{};
    TValue value{};

    bool operator==(const KeyValueContainer&) const = default;

    // Compact JSON; text that is not valid UTF-8 is written with U+FFFD in its place.
    std::string ToJson() const {
        nlohmann::ordered_json document;
        document["key"] = BridgeJsonMember<TKey>::Write(key);
        document["value"] = BridgeJsonMember<TValue>::Write(value);
        return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

    // Empty or blank text and the JSON null read as no container. A lone
    // surrogate escape reads as U+FFFD. Text that is not
    // JSON, JSON other than an object, or a member of the wrong kind raises
    // FormatException. Absent members read as their type's default; other members
    // are ignored.
    static std::optional<KeyValueContainer> FromJson(std::string_view json) {
        if (platform::IsNullOrWhiteSpace(json)) return std::nullopt;
        const auto document = nlohmann::json::parse(ReplaceLoneSurrogateEscapes(json), nullptr, false);
        if (document.is_discarded()) {
            throw platform::FormatException("Invalid key-value JSON: " + std::string(json));
        }
        if (document.is_null()) return std::nullopt;
        if (!document.is_object()) {
            throw platform::FormatException("Key-value JSON is not an object: " + std::string(json));
        }
        KeyValueContainer container;
        if (const auto found = document.find("key"); found != document.end()) {
            container.key = BridgeJsonMember<TKey>::Read(*found);
        }
        if (const auto found = document.find("value"); found != document.end()) {
            container.value = BridgeJsonMember<TValue>::Read(*found);
        }
        return container;
    }
};

}  // namespace Quorvane
