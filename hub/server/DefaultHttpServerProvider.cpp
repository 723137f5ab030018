#include "hub/server/DefaultHttpServerProvider.h"

#include "hub/core/HubSettings.h"
#include "hub/server/HttpProviderCalls.h"

namespace hub {

namespace {

CancellationLine Line() {
    return {std::string(DefaultHttpServerProvider::ErrorMessage), std::string(DefaultHttpServerProvider::InnerMessage)};
}

}  // namespace

DefaultHttpServerProvider::DefaultHttpServerProvider(std::string serverUrl)
    : DefaultHttpServerProvider(std::move(serverUrl), HttpClient()) {}

DefaultHttpServerProvider::DefaultHttpServerProvider(std::string serverUrl,
                                                     std::shared_ptr<const platform::HttpClient> client)
    : _serverUrl(std::move(serverUrl)), client_(std::move(client)) {}

std::shared_ptr<const platform::HttpClient> DefaultHttpServerProvider::HttpClient() {
    static const auto client = std::make_shared<const platform::HttpClient>(HubSettings::Current().HttpTimeoutSeconds());
    return client;
}

platform::Task<std::int32_t> DefaultHttpServerProvider::Send(nlohmann::json data, platform::CancellationToken token) {
    auto request = HttpProviderCalls::Build(_serverUrl, HttpProviderCalls::JsonText(data), {});
    return HttpProviderCalls::Status(client_, std::move(request), std::move(token), Line());
}

platform::Task<OptionalResponse> DefaultHttpServerProvider::GetAsync(std::string relativeUrl,
                                                                     platform::CancellationToken token) {
    return GetAsync(std::move(relativeUrl), std::move(token), {});
}

platform::Task<OptionalResponse> DefaultHttpServerProvider::PostAsync(std::string relativeUrl, std::string json,
                                                                      platform::CancellationToken token) {
    return PostAsync(std::move(relativeUrl), std::move(json), std::move(token), {});
}

platform::Task<bool> DefaultHttpServerProvider::HasConnectionAsync() {
    return HttpProviderCalls::Probe(client_, HubSettings::Current().ConnectivityProbeUrl());
}

platform::Task<OptionalResponse> DefaultHttpServerProvider::GetAsync(std::string relativeUrl,
                                                                     platform::CancellationToken token,
                                                                     HeaderDictionary headers) {
    auto request = HttpProviderCalls::Build(_serverUrl + relativeUrl, std::nullopt, headers);
    return HttpProviderCalls::Request(client_, std::move(request), std::move(token), Line());
}

platform::Task<OptionalResponse> DefaultHttpServerProvider::PostAsync(std::string relativeUrl, std::string json,
                                                                      platform::CancellationToken token,
                                                                      HeaderDictionary headers) {
    auto request = HttpProviderCalls::Build(_serverUrl + relativeUrl, std::move(json), headers);
    return HttpProviderCalls::Request(client_, std::move(request), std::move(token), Line());
}

}  // namespace hub
