#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace hub {

// The answer of the backend's ping: "pong" from a live server.
struct QuorvaneHubMessagePing {
    std::optional<std::string> message;

    bool operator==(const QuorvaneHubMessagePing&) const = default;
};

void from_json(const nlohmann::json& json, QuorvaneHubMessagePing& record);
void to_json(nlohmann::json& json, const QuorvaneHubMessagePing& record);

}  // namespace hub
