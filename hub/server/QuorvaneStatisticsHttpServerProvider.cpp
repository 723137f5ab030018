#include "hub/server/QuorvaneStatisticsHttpServerProvider.h"

#include "hub/core/HubSettings.h"
#include "hub/server/HttpProviderCalls.h"

namespace hub {

namespace {

CancellationLine Line() {
    return {std::string(QuorvaneStatisticsHttpServerProvider::ErrorMessage), std::string(QuorvaneStatisticsHttpServerProvider::InnerMessage)};
}

std::string Authorization() { return "Bearer " + HubSettings::Current().StatisticsToken(); }

}  // namespace

QuorvaneStatisticsHttpServerProvider::QuorvaneStatisticsHttpServerProvider(std::string serverUrl)
    : QuorvaneStatisticsHttpServerProvider(std::move(serverUrl), HttpClient()) {}

QuorvaneStatisticsHttpServerProvider::QuorvaneStatisticsHttpServerProvider(std::string serverUrl,
                                                     std::shared_ptr<const platform::HttpClient> client)
    : _serverUrl(std::move(serverUrl)), client_(std::move(client)) {}

std::shared_ptr<const platform::HttpClient> QuorvaneStatisticsHttpServerProvider::HttpClient() {
    static const auto client = std::make_shared<const platform::HttpClient>(HubSettings::Current().HttpTimeoutSeconds());
    return client;
}

std::string QuorvaneStatisticsHttpServerProvider::ToJson(const nlohmann::json& data) {
    return HttpProviderCalls::JsonText(data);
}

platform::Task<std::int32_t> QuorvaneStatisticsHttpServerProvider::Send(nlohmann::json data, platform::CancellationToken token) {
    auto request = HttpProviderCalls::Build(_serverUrl, ToJson(data), {}, Authorization());
    return HttpProviderCalls::Status(client_, std::move(request), std::move(token), Line());
}

platform::Task<OptionalResponse> QuorvaneStatisticsHttpServerProvider::GetAsync(std::string relativeUrl,
                                                                     platform::CancellationToken token) {
    return GetAsync(std::move(relativeUrl), std::move(token), {});
}

platform::Task<OptionalResponse> QuorvaneStatisticsHttpServerProvider::PostAsync(std::string relativeUrl, std::string json,
                                                                      platform::CancellationToken token) {
    return PostAsync(std::move(relativeUrl), std::move(json), std::move(token), {});
}

platform::Task<bool> QuorvaneStatisticsHttpServerProvider::HasConnectionAsync() {
    return HttpProviderCalls::Probe(client_, HubSettings::Current().ConnectivityProbeUrl());
}

platform::Task<OptionalResponse> QuorvaneStatisticsHttpServerProvider::GetAsync(std::string relativeUrl,
                                                                     platform::CancellationToken token,
                                                                     HeaderDictionary headers) {
    auto request = HttpProviderCalls::Build(_serverUrl + relativeUrl, std::nullopt, headers, Authorization());
    return HttpProviderCalls::Request(client_, std::move(request), std::move(token), Line());
}

platform::Task<OptionalResponse> QuorvaneStatisticsHttpServerProvider::PostAsync(std::string relativeUrl, std::string json,
                                                                      platform::CancellationToken token,
                                                                      HeaderDictionary headers) {
    auto request = HttpProviderCalls::Build(_serverUrl + relativeUrl, std::move(json), headers, Authorization());
    return HttpProviderCalls::Request(client_, std::move(request), std::move(token), Line());
}

}  // namespace hub
