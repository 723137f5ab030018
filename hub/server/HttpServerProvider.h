#pragma once

#include <memory>
#include <optional>
#include <string>

#include "hub/server/HttpProviderCalls.h"
#include "hub/server/IServerProvider.h"
#include "platform/net/HttpClient.h"

namespace hub {

// JSON over HTTP(S) to one base address: what the HTTP server providers share.
// A provider gives its cancellation line and, if its server wants one, the
// Authorization header of every request to it (never of the connectivity probe).
class HttpServerProvider : public IServerProvider {
public:
    platform::Task<std::int32_t> Send(nlohmann::ordered_json data, platform::CancellationToken token) final;
    platform::Task<OptionalResponse> GetAsync(std::string relativeUrl, platform::CancellationToken token) final;
    platform::Task<OptionalResponse> PostAsync(std::string relativeUrl, std::string json,
                                               platform::CancellationToken token) final;
    platform::Task<bool> HasConnectionAsync() final;
    platform::Task<OptionalResponse> GetAsync(std::string relativeUrl, platform::CancellationToken token,
                                              HeaderDictionary headers) final;
    platform::Task<OptionalResponse> PostAsync(std::string relativeUrl, std::string json,
                                               platform::CancellationToken token, HeaderDictionary headers) final;

protected:
    HttpServerProvider(std::string serverUrl, std::shared_ptr<const platform::HttpClient> client,
                       CancellationLine line);

    // Asked at each request, so a changed setting counts from the next one.
    virtual std::optional<std::string> Authorization() const;

private:
    std::string _serverUrl;
    std::shared_ptr<const platform::HttpClient> _client;
    CancellationLine _line;
};

}  // namespace hub
