#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "hub/server/HttpServerProvider.h"
#include "platform/net/HttpClient.h"

namespace hub {

// JSON to the statistics server, over a client shared by every instance
// (time-out: the hub setting HttpTimeoutSeconds). Every request to the server
// carries "Authorization: Bearer " + the hub setting StatisticsToken; the header
// is added to each such request rather than to the client's defaults, so the
// connectivity probe, which goes to a public site, never carries the token.
class QuorvaneStatisticsHttpServerProvider final : public HttpServerProvider {
public:
    static constexpr std::string_view ErrorMessage = "[QuorvaneServerHTTP] Intercepted the cancellation: {0}";
    static constexpr std::string_view InnerMessage = "[ServerHTTP] Inner result: {0}";

    explicit QuorvaneStatisticsHttpServerProvider(std::string serverUrl);
    // Over another client than the shared one, for a different time-out.
    QuorvaneStatisticsHttpServerProvider(std::string serverUrl, std::shared_ptr<const platform::HttpClient> client);

    // The client of the class, made on first use and kept for the life of the process.
    static std::shared_ptr<const platform::HttpClient> HttpClient();
    // The JSON text Send posts.
    static std::string ToJson(const nlohmann::ordered_json& data);

protected:
    std::optional<std::string> Authorization() const override;
};

}  // namespace hub
