#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace hub {

// One game as the backend and the static catalog files describe it.
struct GameDataDTO {
    // Takes part only in the model cache key.
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> gameUrl;
    std::optional<std::string> img;
    std::optional<std::string> version;
    std::optional<std::string> bundle;
    bool isPortrait = false;
    std::optional<std::string> provider;

    bool operator==(const GameDataDTO&) const = default;
};

void from_json(const nlohmann::json& json, GameDataDTO& record);
void to_json(nlohmann::json& json, const GameDataDTO& record);

}  // namespace hub
