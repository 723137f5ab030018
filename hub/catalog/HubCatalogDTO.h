#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "hub/catalog/CategoryDTO.h"

namespace hub {

// A document of groups: a catalog page, the static catalog file or the category list.
struct HubCatalogDTO {
    // Read and not used.
    std::optional<std::string> message;
    std::optional<std::vector<CategoryDTO>> data;

    bool operator==(const HubCatalogDTO&) const = default;
};

void from_json(const nlohmann::json& json, HubCatalogDTO& record);
void to_json(nlohmann::json& json, const HubCatalogDTO& record);

}  // namespace hub
