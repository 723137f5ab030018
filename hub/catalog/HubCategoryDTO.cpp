#include "hub/catalog/HubCategoryDTO.h"

#include "hub/core/CatalogJson.h"

namespace hub {

void from_json(const nlohmann::json& json, HubCategoryDTO& record) {
    CatalogJson::RequireObject(json, "a category page");
    record.message = CatalogJson::ReadText(json, "message");
    record.data = CatalogJson::ReadRecords<GameDataDTO>(json, "data");
}

void to_json(nlohmann::json& json, const HubCategoryDTO& record) {
    json = nlohmann::json::object();
    CatalogJson::WriteText(json, "message", record.message);
    CatalogJson::WriteRecords(json, "data", record.data);
}

}  // namespace hub
