#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "hub/localgames/UtcDateTime.h"

namespace hub {

// Reading the members of one stored list record. A member that is absent or null
// leaves the field as it is; a member of another kind raises FormatException, as
// does a record that is not a JSON object.
struct JsonRecordMember {
    JsonRecordMember() = delete;

    static void RequireObject(const nlohmann::ordered_json& record);

    static void Read(const nlohmann::ordered_json& record, std::string_view name, std::string& field);
    static void Read(const nlohmann::ordered_json& record, std::string_view name, std::int64_t& field);
    static void Read(const nlohmann::ordered_json& record, std::string_view name, UtcDateTime& field);
};

}  // namespace hub
