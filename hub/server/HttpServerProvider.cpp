#include "hub/server/HttpServerProvider.h"

#include <utility>

#include "hub/core/HubSettings.h"

namespace hub {

HttpServerProvider::HttpServerProvider(std::string serverUrl, std::shared_ptr<const platform::HttpClient> client,
                                       CancellationLine line)
    : _serverUrl(std::move(serverUrl)), _client(std::move(client)), _line(std::move(line)) {}

std::optional<std::string> HttpServerProvider::Authorization() const { return std::nullopt; }

platform::Task<std::int32_t> HttpServerProvider::Send(nlohmann::ordered_json data, platform::CancellationToken token) {
    auto request = HttpProviderCalls::Build(_serverUrl, HttpProviderCalls::JsonText(data), {}, Authorization());
    return HttpProviderCalls::Status(_client, std::move(request), std::move(token), _line);
}

platform::Task<OptionalResponse> HttpServerProvider::GetAsync(std::string relativeUrl,
                                                              platform::CancellationToken token) {
    return GetAsync(std::move(relativeUrl), std::move(token), {});
}

platform::Task<OptionalResponse> HttpServerProvider::PostAsync(std::string relativeUrl, std::string json,
                                                               platform::CancellationToken token) {
    return PostAsync(std::move(relativeUrl), std::move(json), std::move(token), {});
}

platform::Task<bool> HttpServerProvider::HasConnectionAsync() {
    return HttpProviderCalls::Probe(_client, HubSettings::Current().ConnectivityProbeUrl());
}

platform::Task<OptionalResponse> HttpServerProvider::GetAsync(std::string relativeUrl,
                                                              platform::CancellationToken token,
                                                              HeaderDictionary headers) {
    auto request = HttpProviderCalls::Build(_serverUrl + relativeUrl, std::nullopt, headers, Authorization());
    return HttpProviderCalls::Request(_client, std::move(request), std::move(token), _line);
}

platform::Task<OptionalResponse> HttpServerProvider::PostAsync(std::string relativeUrl, std::string json,
                                                               platform::CancellationToken token,
                                                               HeaderDictionary headers) {
    auto request = HttpProviderCalls::Build(_serverUrl + relativeUrl, std::move(json), headers, Authorization());
    return HttpProviderCalls::Request(_client, std::move(request), std::move(token), _line);
}

}  // namespace hub
