#include "hub/localgames/LocalGameFolder.h"

#include "hub/localgames/JsonRecordMember.h"

namespace hub {

void to_json(nlohmann::ordered_json& json, const LocalGameFolder& folder) {
    json = nlohmann::ordered_json{{"id", folder.id},
                                  {"absolutePath", folder.absolutePath},
                                  {"relativePath", folder.relativePath},
                                  {"folderName", folder.folderName},
                                  {"size", folder.size}};
}

void from_json(const nlohmann::ordered_json& json, LocalGameFolder& folder) {
    JsonRecordMember::RequireObject(json);
    JsonRecordMember::Read(json, "id", folder.id);
    JsonRecordMember::Read(json, "absolutePath", folder.absolutePath);
    JsonRecordMember::Read(json, "relativePath", folder.relativePath);
    JsonRecordMember::Read(json, "folderName", folder.folderName);
    JsonRecordMember::Read(json, "size", folder.size);
}

}  // namespace hub
