#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "hub/server/IServerProvider.h"
#include "platform/net/HttpClient.h"

namespace hub {

// Plain JSON over HTTP(S) to one base address, over a client shared by every
// instance (time-out: the hub setting HttpTimeoutSeconds, no default headers).
class DefaultHttpServerProvider final : public IServerProvider {
public:
    static constexpr std::string_view ErrorMessage = "[ServerHTTP] Intercepted the cancellation: {0}";
    static constexpr std::string_view InnerMessage = "[ServerHTTP] Inner result: {0}";

    explicit DefaultHttpServerProvider(std::string serverUrl);
    // Over another client than the shared one, for a different time-out.
    DefaultHttpServerProvider(std::string serverUrl, std::shared_ptr<const platform::HttpClient> client);

    // The client of the class, made on first use and kept for the life of the process.
    static std::shared_ptr<const platform::HttpClient> HttpClient();

    platform::Task<std::int32_t> Send(nlohmann::json data, platform::CancellationToken token) override;
    platform::Task<OptionalResponse> GetAsync(std::string relativeUrl, platform::CancellationToken token) override;
    platform::Task<OptionalResponse> PostAsync(std::string relativeUrl, std::string json,
                                               platform::CancellationToken token) override;
    platform::Task<bool> HasConnectionAsync() override;
    platform::Task<OptionalResponse> GetAsync(std::string relativeUrl, platform::CancellationToken token,
                                              HeaderDictionary headers) override;
    platform::Task<OptionalResponse> PostAsync(std::string relativeUrl, std::string json,
                                               platform::CancellationToken token, HeaderDictionary headers) override;

private:
    std::string _serverUrl;
    std::shared_ptr<const platform::HttpClient> client_;
};

}  // namespace hub
