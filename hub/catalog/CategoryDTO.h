#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "hub/catalog/GameDataDTO.h"

namespace hub {

// One group of games: a catalog row or a category with its games in display order.
struct CategoryDTO {
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::vector<GameDataDTO>> bundles;

    bool operator==(const CategoryDTO&) const = default;
};

void from_json(const nlohmann::json& json, CategoryDTO& record);
void to_json(nlohmann::json& json, const CategoryDTO& record);

}  // namespace hub
