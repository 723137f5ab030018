#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "hub/core/HubJsonReader.h"
#include "hub/server/IServerLoaderDirector.h"
#include "platform/net/Uri.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace hub {

// Pings backend candidates one after another and names the first that answers "pong".
//
// A candidate is pinged at "/ping" of its own host and port: pinging the scheme's
// default port of a candidate given with a port would check another server than the
// one the pages are then read from.
class QuorvaneHubServerSelector {
public:
    // The ping answer.
    struct MessageContainer {
        std::optional<std::string> message;

        // "message=" + the message.
        std::string ToString() const;
    };

    // ArgumentException "Invalid URL: '...' is not a valid absolute URI." for a
    // candidate that is no absolute address.
    QuorvaneHubServerSelector(std::vector<std::string> catalogUrls, std::shared_ptr<IServerLoaderDirector> loader);

    // The first answering candidate as it was given, or the empty text when none
    // answers or `token` is cancelled between pings. Cancelling `token` during a
    // ping raises its cancellation error.
    platform::Task<std::string> SelectWorkingUrlAsync(platform::CancellationToken token) const;
    // Whether the ping address `url` answers "pong" (exactly). A ping the download
    // service gives up on after its time limit did not answer.
    platform::Task<bool> IsServerAvailable(std::string url, platform::CancellationToken token) const;

    // Scheme + "://" + host, then ":" + port when it is not the scheme's default, + "/ping".
    static std::string GetPingUrlFromCatalogUrl(const platform::Uri& uri);

    // The answer in `json`; nothing for a text that is no such record (logged, see
    // HubJsonReader), for the JSON text null, and for an answer without "message".
    template <typename T>
    static std::optional<T> TryDeserializeJson(std::string_view from, std::string_view json) {
        std::optional<T> dto = HubJsonReader::Read<T>(from, json);
        if (dto && !dto->message) return std::nullopt;
        return dto;
    }

private:
    std::vector<platform::Uri> _catalogUrls;
    // The candidates as given, which is how the selected one is handed back.
    std::vector<std::string> _catalogTexts;
    std::shared_ptr<IServerLoaderDirector> _loader;
};

void from_json(const nlohmann::json& json, QuorvaneHubServerSelector::MessageContainer& record);

}  // namespace hub
