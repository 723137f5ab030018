#include "tests/support/CatalogDocuments.h"

namespace testsupport {

nlohmann::json CatalogDocuments::Game(std::string_view id) {
    const std::string name(id);
    return {{"id", name},
            {"name", "Game " + name},
            {"gameUrl", "${BASE}/games/" + name + ".zip"},
            {"img", "${BASE}/icons/" + name + ".png"},
            {"version", "1.0"},
            {"bundle", "com.test." + name},
            {"isPortrait", false},
            {"provider", "Native"}};
}

nlohmann::json CatalogDocuments::Group(std::string_view id, std::string_view name,
                                       std::initializer_list<std::string_view> games) {
    nlohmann::json group{{"name", name}, {"bundles", nlohmann::json::array()}};
    if (!id.empty()) group["id"] = id;
    for (std::string_view game : games) group["bundles"].push_back(Game(game));
    return group;
}

std::string CatalogDocuments::Document(std::initializer_list<nlohmann::json> groups) {
    nlohmann::json data = nlohmann::json::array();
    for (const nlohmann::json& group : groups) data.push_back(group);
    return nlohmann::json{{"message", "test"}, {"data", data}}.dump();
}

}  // namespace testsupport
