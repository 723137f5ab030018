#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Exception.h"
#include "platform/core/RecordFields.h"
#include "platform/formats/RecordJson.h"

namespace platform {

// The engine's JSON utility: writes and reads plain records by field name, by
// the EngineUtility rules of RecordJson (no null: absent texts are written as
// "", absent records as their defaults). The top level must be a record. Text
// that is not JSON, or JSON whose top level is not an object, raises
// ArgumentException; a member of the wrong kind raises FormatException.
class JsonUtility {
public:
    // Compact, or indented by four blanks.
    template <Record T>
    static std::string ToJson(const T& object, bool prettyPrint = false) {
        return RecordJson<JsonStyle::EngineUtility>::Write(object).dump(
            prettyPrint ? 4 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

    template <Record T>
    static T FromJson(std::string_view json) {
        T object{};
        FromJsonOverwrite(json, object);
        return object;
    }

    // Members the text does not hold keep their values.
    template <Record T>
    static void FromJsonOverwrite(std::string_view json, T& objectToOverwrite) {
        nlohmann::json document;
        try {
            document = nlohmann::json::parse(json);
        } catch (const nlohmann::json::exception& error) {
            // Also a number beyond what a double holds ("1e999").
            throw ArgumentException(std::string("JSON parse error: ") + error.what());
        }
        if (!document.is_object()) throw ArgumentException("JSON must represent an object type.");
        RecordJson<JsonStyle::EngineUtility>::Read(document, objectToOverwrite);
    }
};

}  // namespace platform
