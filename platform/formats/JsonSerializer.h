#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Exception.h"
#include "platform/core/RecordFields.h"
#include "platform/formats/RecordJson.h"

namespace platform {

// The general JSON serializer: any serial value (RecordFields.h) as compact JSON
// text and back, by the Serializer rules of RecordJson. A type's own nlohmann
// conversion, found by ADL, stands for the process-wide converters and wins
// over its field list. Text that is not JSON raises FormatException.
class JsonSerializer {
public:
    template <SerialValue T>
    static std::string Serialize(const T& value) {
        return RecordJson<JsonStyle::Serializer>::Write(value).dump(
            -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

    template <SerialValue T>
    static T Deserialize(std::string_view json) {
        nlohmann::json document;
        try {
            document = nlohmann::json::parse(json);
        } catch (const nlohmann::json::exception& error) {
            // Also a number beyond what a double holds ("1e999").
            throw FormatException(error.what());
        }
        T value{};
        RecordJson<JsonStyle::Serializer>::Read(document, value);
        return value;
    }
};

}  // namespace platform
