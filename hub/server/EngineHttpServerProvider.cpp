#include "hub/server/EngineHttpServerProvider.h"

#include "hub/core/HubSettings.h"
#include "hub/server/HttpProviderCalls.h"
#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/net/WebRequest.h"
#include "platform/tasks/FrameAwaiters.h"

namespace hub {

namespace {

using platform::WebRequest;
using platform::WebRequestResult;

platform::Task<std::int32_t> PostJson(std::string url, std::string json) {
    auto request = WebRequest::Post(std::move(url), std::move(json), "application/json");
    request.SendWebRequest();
    while (!request.IsDone()) co_await platform::Yield();
    const auto result = request.Result();
    if (result == WebRequestResult::ConnectionError || result == WebRequestResult::DataProcessingError) {
        platform::EngineLogger::Default().Log(platform::LogType::Error,
                                              "Error insider server provider: " + request.Error());
        co_return 500;
    }
    co_return static_cast<std::int32_t>(request.ResponseCode());
}

platform::Task<bool> ProbeOnce(std::string url) {
    auto request = WebRequest::Get(std::move(url));
    request.SendWebRequest();
    while (!request.IsDone()) co_await platform::Yield();
    co_return request.Result() != WebRequestResult::ConnectionError && request.ResponseCode() == 200;
}

}  // namespace

EngineHttpServerProvider::EngineHttpServerProvider(std::string serverUrl) : _serverUrl(std::move(serverUrl)) {
    throw platform::NotSupportedException();
}

platform::Task<std::int32_t> EngineHttpServerProvider::Send(nlohmann::ordered_json data, platform::CancellationToken) {
    return PostJson(_serverUrl, HttpProviderCalls::JsonText(data));
}

platform::Task<OptionalResponse> EngineHttpServerProvider::GetAsync(std::string, platform::CancellationToken) {
    throw platform::NotImplementedException();
}

platform::Task<OptionalResponse> EngineHttpServerProvider::PostAsync(std::string, std::string,
                                                                     platform::CancellationToken) {
    throw platform::NotImplementedException();
}

platform::Task<bool> EngineHttpServerProvider::HasConnectionAsync() {
    return ProbeOnce(HubSettings::Current().ConnectivityProbeUrl());
}

platform::Task<OptionalResponse> EngineHttpServerProvider::GetAsync(std::string, platform::CancellationToken,
                                                                     HeaderDictionary) {
    throw platform::NotImplementedException();
}

platform::Task<OptionalResponse> EngineHttpServerProvider::PostAsync(std::string, std::string,
                                                                     platform::CancellationToken, HeaderDictionary) {
    throw platform::NotImplementedException();
}

}  // namespace hub
