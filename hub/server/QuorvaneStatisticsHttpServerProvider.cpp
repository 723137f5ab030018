#include "hub/server/QuorvaneStatisticsHttpServerProvider.h"

#include <utility>

#include "hub/core/HubSettings.h"

namespace hub {

QuorvaneStatisticsHttpServerProvider::QuorvaneStatisticsHttpServerProvider(std::string serverUrl)
    : QuorvaneStatisticsHttpServerProvider(std::move(serverUrl), HttpClient()) {}

QuorvaneStatisticsHttpServerProvider::QuorvaneStatisticsHttpServerProvider(
    std::string serverUrl, std::shared_ptr<const platform::HttpClient> client)
    : HttpServerProvider(std::move(serverUrl), std::move(client),
                         {std::string(ErrorMessage), std::string(InnerMessage)}) {}

std::shared_ptr<const platform::HttpClient> QuorvaneStatisticsHttpServerProvider::HttpClient() {
    static const auto client = std::make_shared<const platform::HttpClient>(HubSettings::Current().HttpTimeoutSeconds());
    return client;
}

std::string QuorvaneStatisticsHttpServerProvider::ToJson(const nlohmann::ordered_json& data) {
    return HttpProviderCalls::JsonText(data);
}

std::optional<std::string> QuorvaneStatisticsHttpServerProvider::Authorization() const {
    return "Bearer " + HubSettings::Current().StatisticsToken();
}

}  // namespace hub
