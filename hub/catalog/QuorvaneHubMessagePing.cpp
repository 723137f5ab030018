#include "hub/catalog/QuorvaneHubMessagePing.h"

#include "hub/core/CatalogJson.h"

namespace hub {

void from_json(const nlohmann::json& json, QuorvaneHubMessagePing& record) {
    CatalogJson::RequireObject(json, "a ping answer");
    record.message = CatalogJson::ReadText(json, "message");
}

void to_json(nlohmann::json& json, const QuorvaneHubMessagePing& record) {
    json = nlohmann::json::object();
    CatalogJson::WriteText(json, "message", record.message);
}

}  // namespace hub
