#include "hub/server/DefaultHttpServerProvider.h"

#include <utility>

#include "hub/core/HubSettings.h"

namespace hub {

DefaultHttpServerProvider::DefaultHttpServerProvider(std::string serverUrl)
    : DefaultHttpServerProvider(std::move(serverUrl), HttpClient()) {}

DefaultHttpServerProvider::DefaultHttpServerProvider(std::string serverUrl,
                                                     std::shared_ptr<const platform::HttpClient> client)
    : HttpServerProvider(std::move(serverUrl), std::move(client),
                         {std::string(ErrorMessage), std::string(InnerMessage)}) {}

std::shared_ptr<const platform::HttpClient> DefaultHttpServerProvider::HttpClient() {
    static const auto client = std::make_shared<const platform::HttpClient>(HubSettings::Current().HttpTimeoutSeconds());
    return client;
}

}  // namespace hub
