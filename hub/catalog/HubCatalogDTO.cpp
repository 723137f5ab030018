#include "hub/catalog/HubCatalogDTO.h"

#include "hub/core/CatalogJson.h"

namespace hub {

void from_json(const nlohmann::json& json, HubCatalogDTO& record) {
    CatalogJson::RequireObject(json, "a catalog document");
    record.message = CatalogJson::ReadText(json, "message");
    record.data = CatalogJson::ReadRecords<CategoryDTO>(json, "data");
}

void to_json(nlohmann::json& json, const HubCatalogDTO& record) {
    json = nlohmann::json::object();
    CatalogJson::WriteText(json, "message", record.message);
    CatalogJson::WriteRecords(json, "data", record.data);
}

}  // namespace hub
