#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Exception.h"

namespace hub {

// Reading and writing of the catalog's JSON records with the reader's lenient defaults:
// unknown keys are ignored, a missing key leaves its field empty, numbers and booleans
// are accepted where a text is expected. Anything that cannot fill a field is a
// FormatException naming the key.
struct CatalogJson {
    // The record in `text`; nothing for the JSON text null.
    template <typename T>
    static std::optional<T> Parse(std::string_view text) {
        const nlohmann::json document = ParseDocument(text);
        if (document.is_null()) return std::nullopt;
        return document.get<T>();
    }

    template <typename T>
    static std::string Write(const T& record) {
        return nlohmann::json(record).dump();
    }

    static void RequireObject(const nlohmann::json& value, std::string_view what);

    // Absent for a missing key or null.
    static std::optional<std::string> ReadText(const nlohmann::json& object, std::string_view key);
    // False for a missing key; null or an unreadable value is an error.
    static bool ReadFlag(const nlohmann::json& object, std::string_view key);

    // Absent for a missing key or null; every element must be a record.
    template <typename T>
    static std::optional<std::vector<T>> ReadRecords(const nlohmann::json& object,
                                                     std::string_view key) {
        const auto found = object.find(key);
        if (found == object.end() || found->is_null()) return std::nullopt;
        if (!found->is_array())
            throw platform::FormatException(
                "Unexpected value for \"" + std::string(key) + "\": expected an array.");
        std::vector<T> records;
        records.reserve(found->size());
        for (const nlohmann::json& element : *found) {
            if (!element.is_object()) RequireObject(element, "an element of \"" + std::string(key) + "\"");
            records.push_back(element.get<T>());
        }
        return records;
    }

    static void WriteText(nlohmann::json& object, std::string_view key,
                          const std::optional<std::string>& value);

    template <typename T>
    static void WriteRecords(nlohmann::json& object, std::string_view key,
                             const std::optional<std::vector<T>>& records) {
        if (records) object[std::string(key)] = *records;
    }

private:
    static nlohmann::json ParseDocument(std::string_view text);
};

}  // namespace hub
