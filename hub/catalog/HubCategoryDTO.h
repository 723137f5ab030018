#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "hub/catalog/GameDataDTO.h"

namespace hub {

// One page of one category's games.
struct HubCategoryDTO {
    // Read and not used.
    std::optional<std::string> message;
    std::optional<std::vector<GameDataDTO>> data;

    bool operator==(const HubCategoryDTO&) const = default;
};

void from_json(const nlohmann::json& json, HubCategoryDTO& record);
void to_json(nlohmann::json& json, const HubCategoryDTO& record);

}  // namespace hub
