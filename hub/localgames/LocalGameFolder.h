#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace hub {

// The stored record of one cached game folder.
struct LocalGameFolder {
    // The game's id (bundle id, "@", version), which is also the folder's name.
    std::string id;
    // Full path of the folder when it was recorded.
    std::string absolutePath;
    // Path of the folder relative to the persistent data folder.
    std::string relativePath;
    std::string folderName;
    // Total length in bytes of the files under the folder when it was recorded.
    std::int64_t size = 0;

    bool operator==(const LocalGameFolder&) const = default;
};

void to_json(nlohmann::ordered_json& json, const LocalGameFolder& folder);
void from_json(const nlohmann::ordered_json& json, LocalGameFolder& folder);

}  // namespace hub
