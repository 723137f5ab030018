/*
 * Turns JSON text into a document and moves single fields between JSON objects and the catalog's
 * records. CatalogJson::Parse goes through ParseDocument first; the field readers work on an
 * object and report a value they cannot convert as a FormatException. Nothing is kept between
 * calls.
 */
#include "hub/core/CatalogJson.h"

#include "platform/core/DotNetText.h"

namespace hub {

nlohmann::json CatalogJson::ParseDocument(std::string_view text) {
    try {
        // The last two arguments turn on exceptions and let the parser skip C and C++ style
        // comments. Empty text is a parse error too, not null.
        return nlohmann::json::parse(text, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& error) {
        throw platform::FormatException(error.what());
    }
}

void CatalogJson::RequireObject(const nlohmann::json& value, std::string_view what) {
    if (!value.is_object())
        throw platform::FormatException("Unexpected JSON " + std::string(value.type_name()) +
                                        " for " + std::string(what) + ": expected an object.");
}

std::optional<std::string> CatalogJson::ReadText(const nlohmann::json& object,
                                                 std::string_view key) {
    // For a value that is no object, find returns end(), so it reads like a missing key.
    const auto found = object.find(key);
    if (found == object.end()) return std::nullopt;
    switch (found->type()) {
        case nlohmann::json::value_t::null:
            return std::nullopt;
        case nlohmann::json::value_t::string:
            return found->get<std::string>();
        case nlohmann::json::value_t::boolean:
            return platform::BoolText(found->get<bool>());
        case nlohmann::json::value_t::number_integer:
            return std::to_string(found->get<std::int64_t>());
        // The parser stores non-negative integers as unsigned, so 18446744073709551615 keeps all
        // its digits here; parsed negative ones take the signed case above.
        case nlohmann::json::value_t::number_unsigned:
            return std::to_string(found->get<std::uint64_t>());
        case nlohmann::json::value_t::number_float:
            return platform::FloatText(found->get<double>());
        default:
            throw platform::FormatException("Unexpected value for \"" + std::string(key) +
                                            "\": expected a text.");
    }
}

bool CatalogJson::ReadFlag(const nlohmann::json& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end()) return false;
    switch (found->type()) {
        case nlohmann::json::value_t::boolean:
            return found->get<bool>();
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            // A nonzero number is true: 2 and -0.5 give true, 0 gives false.
            return found->get<double>() != 0.0;
        case nlohmann::json::value_t::string: {
            const std::string text = platform::Trim(found->get<std::string>());
            if (platform::EqualsIgnoreCase(text, "true")) return true;
            if (platform::EqualsIgnoreCase(text, "false")) return false;
            // Text such as "1" is neither word, so it leaves the switch for the throw below, as
            // null does through the default case.
            break;
        }
        default:
            break;
    }
    throw platform::FormatException("Unexpected value for \"" + std::string(key) +
                                    "\": expected a boolean.");
}

void CatalogJson::WriteText(nlohmann::json& object, std::string_view key,
                            const std::optional<std::string>& value) {
    // An absent value adds no key, rather than a null; an empty string is still written.
    if (value) object[std::string(key)] = *value;
}

}  // namespace hub
