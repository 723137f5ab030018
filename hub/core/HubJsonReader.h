#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "hub/core/CatalogJson.h"
#include "platform/core/Exception.h"

namespace hub {

// Reads the hub's server documents (pages, static files, the ping answer) as the
// records of the catalog, writing the error-tagged lines the readers share.
class HubJsonReader {
public:
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

    // The text without a leading byte-order mark; one error-tagged line when it had one.
    static std::string_view DropByteOrderMark(std::string_view json);

    // The record of type T read from `json` (after DropByteOrderMark): nothing, without
    // a line, for the JSON text null; nothing after the line "JSON Deserialize Failed!
    // url=..." (with the start of the text and of the error only) for a text that is no T. `check` may reject a record that reads but
    // cannot be used by throwing a FormatException, with the same line.
    template <typename T>
    static std::optional<T> Read(std::string_view from, std::string_view json,
                                 void (*check)(const T&) = nullptr) {
        const std::string_view text = DropByteOrderMark(json);
        try {
            std::optional<T> record = CatalogJson::Parse<T>(text);
            if (record && check) check(*record);
            return record;
        } catch (const platform::Exception& error) {
            LogFailure(from, text, error.Message());
        } catch (const nlohmann::json::exception& error) {
            LogFailure(from, text, error.what());
        }
        return std::nullopt;
    }

private:
    static void LogFailure(std::string_view from, std::string_view json, std::string_view message);
};

}  // namespace hub
