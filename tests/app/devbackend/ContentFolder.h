#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "tests/support/TempDir.h"

namespace devbackendtest {

// A content folder in a temporary directory, written file by file by the tests.
class ContentFolder {
public:
    ContentFolder() { std::filesystem::create_directories(Path()); }

    // Inside the temporary directory, so that the directory itself is "outside" content.
    std::filesystem::path Path() const { return temp_.Path() / "content"; }
    std::filesystem::path Outside() const { return temp_.Path(); }

    void Write(std::string_view relative, std::string_view bytes) const {
        const std::filesystem::path file = Path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    static nlohmann::json Game(std::string_view id) {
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

    // A group with the given games, with an id when `id` is not empty.
    static nlohmann::json Group(std::string_view id, std::string_view name,
                                std::initializer_list<std::string_view> games) {
        nlohmann::json group{{"name", name}, {"bundles", nlohmann::json::array()}};
        if (!id.empty()) group["id"] = id;
        for (std::string_view game : games) group["bundles"].push_back(Game(game));
        return group;
    }

    static std::string Document(std::initializer_list<nlohmann::json> groups) {
        nlohmann::json data = nlohmann::json::array();
        for (const nlohmann::json& group : groups) data.push_back(group);
        return nlohmann::json{{"message", "test"}, {"data", data}}.dump();
    }

private:
    testsupport::TempDir temp_;
};

}  // namespace devbackendtest
