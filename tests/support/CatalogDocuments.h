#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace testsupport {

// Builders of the catalog's JSON documents, as the backend serves them.
struct CatalogDocuments {
    // A game record whose "id" is `id` and whose bundle is "com.test." + id.
    static nlohmann::json Game(std::string_view id);
    // A group with the given games, with an id when `id` is not empty.
    static nlohmann::json Group(std::string_view id, std::string_view name,
                                std::initializer_list<std::string_view> games);
    // A catalog page holding the groups.
    static std::string Document(std::initializer_list<nlohmann::json> groups);
};

}  // namespace testsupport
