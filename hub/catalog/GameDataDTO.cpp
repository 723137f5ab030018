#include "hub/catalog/GameDataDTO.h"

#include "hub/core/CatalogJson.h"

namespace hub {

void from_json(const nlohmann::json& json, GameDataDTO& record) {
    CatalogJson::RequireObject(json, "a game record");
    record.id = CatalogJson::ReadText(json, "id");
    record.name = CatalogJson::ReadText(json, "name");
    record.gameUrl = CatalogJson::ReadText(json, "gameUrl");
    record.img = CatalogJson::ReadText(json, "img");
    record.version = CatalogJson::ReadText(json, "version");
    record.bundle = CatalogJson::ReadText(json, "bundle");
    record.isPortrait = CatalogJson::ReadFlag(json, "isPortrait");
    record.provider = CatalogJson::ReadText(json, "provider");
}

void to_json(nlohmann::json& json, const GameDataDTO& record) {
    json = nlohmann::json::object();
    CatalogJson::WriteText(json, "id", record.id);
    CatalogJson::WriteText(json, "name", record.name);
    CatalogJson::WriteText(json, "gameUrl", record.gameUrl);
    CatalogJson::WriteText(json, "img", record.img);
    CatalogJson::WriteText(json, "version", record.version);
    CatalogJson::WriteText(json, "bundle", record.bundle);
    json["isPortrait"] = record.isPortrait;
    CatalogJson::WriteText(json, "provider", record.provider);
}

}  // namespace hub
