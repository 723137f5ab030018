#pragma once

#include <string>

#include "hub/server/IServerProvider.h"

namespace hub {

// A provider over the engine's web request that is switched off: its constructor
// always fails with NotSupportedException, so no instance is ever handed out.
class EngineHttpServerProvider final : public IServerProvider {
public:
    explicit EngineHttpServerProvider(std::string serverUrl);

    platform::Task<std::int32_t> Send(nlohmann::ordered_json data, platform::CancellationToken token) override;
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
};

}  // namespace hub
