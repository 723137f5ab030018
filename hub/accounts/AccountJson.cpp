#include "hub/accounts/AccountJson.h"

#include "platform/core/Exception.h"

namespace hub {

nlohmann::json AccountJson::Parse(std::string_view json) {
    auto document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded()) throw platform::FormatException("The account server's answer is not valid JSON.");
    return document;
}

std::optional<std::string> AccountJson::Text(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

}  // namespace hub
