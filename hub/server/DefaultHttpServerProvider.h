#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "hub/server/HttpServerProvider.h"
#include "platform/net/HttpClient.h"

namespace hub {

// Plain JSON over HTTP(S) to one base address, over a client shared by every
// instance (time-out: the hub setting HttpTimeoutSeconds, no default headers).
class DefaultHttpServerProvider final : public HttpServerProvider {
public:
    static constexpr std::string_view ErrorMessage = "[ServerHTTP] Intercepted the cancellation: {0}";
    static constexpr std::string_view InnerMessage = "[ServerHTTP] Inner result: {0}";

    explicit DefaultHttpServerProvider(std::string serverUrl);
    // Over another client than the shared one, for a different time-out.
    DefaultHttpServerProvider(std::string serverUrl, std::shared_ptr<const platform::HttpClient> client);

    // The client of the class, made on first use and kept for the life of the process.
    static std::shared_ptr<const platform::HttpClient> HttpClient();
};

}  // namespace hub
