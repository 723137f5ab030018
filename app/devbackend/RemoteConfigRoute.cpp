#include "app/devbackend/RemoteConfigRoute.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/devbackend/DevBackendContent.h"
#include "platform/core/Exception.h"

namespace hub {

namespace {

bool IsValue(const nlohmann::json& value) { return value.is_string() || value.is_number() || value.is_boolean(); }

}  // namespace

std::optional<RemoteConfigRoute::Reply> RemoteConfigRoute::Answer(const std::filesystem::path& contentFolder,
                                                                  std::string_view path) {
    if (path != Path) return std::nullopt;
    const std::filesystem::path file = contentFolder / FileName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return Reply{200, "{}"};
    std::string text;
    try {
        text = DevBackendContent::ReadFile(file);
    } catch (const platform::IOException& failure) {
        return Reply{500, nlohmann::json{{"message", failure.Message()}}.dump()};
    }
    const auto document = nlohmann::json::parse(text, nullptr, false);
    const bool valid = document.is_object() && std::all_of(document.begin(), document.end(), IsValue);
    if (!valid) return Reply{500, nlohmann::json{{"message", "remote-config.json is no object of values"}}.dump()};
    return Reply{200, document.dump()};
}

}  // namespace hub
