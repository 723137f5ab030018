#include "hub/catalog/CategoryDTO.h"

#include "hub/core/CatalogJson.h"

namespace hub {

void from_json(const nlohmann::json& json, CategoryDTO& record) {
    CatalogJson::RequireObject(json, "a group record");
    record.id = CatalogJson::ReadText(json, "id");
    record.name = CatalogJson::ReadText(json, "name");
    record.bundles = CatalogJson::ReadRecords<GameDataDTO>(json, "bundles");
}

void to_json(nlohmann::json& json, const CategoryDTO& record) {
    json = nlohmann::json::object();
    CatalogJson::WriteText(json, "id", record.id);
    CatalogJson::WriteText(json, "name", record.name);
    CatalogJson::WriteRecords(json, "bundles", record.bundles);
}

}  // namespace hub
