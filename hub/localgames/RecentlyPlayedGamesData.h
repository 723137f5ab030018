#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "hub/localgames/UtcDateTime.h"

namespace hub {

// One recently played game: when it was last opened.
struct RecentlyPlayedGamesData {
    std::string id;
    UtcDateTime Timestamp{};

    bool operator==(const RecentlyPlayedGamesData&) const = default;
};

void to_json(nlohmann::ordered_json& json, const RecentlyPlayedGamesData& data);
void from_json(const nlohmann::ordered_json& json, RecentlyPlayedGamesData& data);

}  // namespace hub
