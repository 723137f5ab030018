#include "hub/localgames/RecentlyPlayedGamesData.h"

#include "hub/localgames/JsonRecordMember.h"

namespace hub {

void to_json(nlohmann::ordered_json& json, const RecentlyPlayedGamesData& data) {
    json = nlohmann::ordered_json{{"id", data.id}, {"Timestamp", FormatIsoUtc(data.Timestamp)}};
}

void from_json(const nlohmann::ordered_json& json, RecentlyPlayedGamesData& data) {
    JsonRecordMember::RequireObject(json);
    JsonRecordMember::Read(json, "id", data.id);
    JsonRecordMember::Read(json, "Timestamp", data.Timestamp);
}

}  // namespace hub
