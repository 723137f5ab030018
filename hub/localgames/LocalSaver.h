#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Exception.h"

namespace hub {

// Small record lists kept as one compact JSON array under one preferences key.
// A record type provides to_json / from_json for nlohmann::ordered_json, writing
// its members in declaration order and reading them in any order.
class LocalSaver {
public:
    LocalSaver() = delete;

    // Writes the list under the key and flushes the preferences store to disk.
    template <typename T>
    static void SaveList(std::string_view key, const std::vector<T>& list) {
        SaveText(key, ToText(list));
    }

    // Writes the list under the key; the store's writer thread then writes it
    // to disk (PlayerPrefs::SaveInBackground).
    template <typename T>
    static void SaveListInBackground(std::string_view key, const std::vector<T>& list) {
        SaveTextInBackground(key, ToText(list));
    }

    // The stored list; empty when the key is absent. A value of an older,
    // non-list format, and a list that does not read as records of T, are
    // dropped with a warning and give an empty list.
    template <typename T>
    static std::vector<T> LoadList(std::string_view key) {
        auto stored = LoadArray(key);
        if (!stored) return {};
        std::vector<T> list;
        list.reserve(stored->array.size());
        try {
            for (const auto& element : stored->array) list.push_back(element.template get<T>());
        } catch (const nlohmann::ordered_json::exception& e) {
            DropBroken(key, stored->text, e.what());
            return {};
        } catch (const platform::FormatException& e) {
            DropBroken(key, stored->text, e.Message());
            return {};
        }
        return list;
    }

    // Deletes the key without flushing.
    static void DeleteList(std::string_view key);

private:
    struct StoredArray {
        std::string text;
        nlohmann::ordered_json array;
    };

    template <typename T>
    static std::string ToText(const std::vector<T>& list) {
        auto array = nlohmann::ordered_json::array();
        for (const auto& record : list) array.push_back(record);
        return array.dump();
    }

    static void SaveText(std::string_view key, const std::string& text);
    static void SaveTextInBackground(std::string_view key, const std::string& text);
    static std::optional<StoredArray> LoadArray(std::string_view key);
    static void DropBroken(std::string_view key, std::string_view text, std::string_view reason);
};

}  // namespace hub
