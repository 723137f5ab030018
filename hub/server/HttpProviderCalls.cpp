#include "hub/server/HttpProviderCalls.h"

#include <fmt/format.h>

#include "platform/engine/EngineLog.h"
#include "platform/net/HttpExceptions.h"

namespace hub {

namespace {

void WriteCancellationLine(const platform::OperationCanceledException& error, const CancellationLine& line) {
    auto text = fmt::format(fmt::runtime(line.errorMessage), error.Message());
    const auto* canceled = dynamic_cast<const platform::TaskCanceledException*>(&error);
    if (canceled != nullptr && canceled->InnerMessage())
        text += fmt::format(fmt::runtime(line.innerMessage), *canceled->InnerMessage());
    platform::EngineLogger::Default().Log(platform::LogType::Log, text);
}

}  // namespace

platform::HttpRequestMessage HttpProviderCalls::Build(std::string url, std::optional<std::string> json,
                                                      const HeaderDictionary& headers,
                                                      std::optional<std::string> authorization) {
    platform::HttpRequestMessage request;
    request.requestUri = std::move(url);
    if (json) {
        request.method = platform::HttpMethod::Post;
        request.content = platform::HttpContent::Json(std::move(*json));
    }
    if (authorization) request.headers.Add("Authorization", std::move(*authorization));
    for (const auto& [name, value] : headers) request.headers.TryAdd(name, value);
    return request;
}

std::string HttpProviderCalls::JsonText(const nlohmann::ordered_json& data) {
    return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

platform::Task<OptionalResponse> HttpProviderCalls::Request(std::shared_ptr<const platform::HttpClient> client,
                                                            platform::HttpRequestMessage request,
                                                            platform::CancellationToken token,
                                                            CancellationLine line) {
    try {
        auto response = co_await client->SendAsync(std::move(request), token);
        if (token.IsCancellationRequested()) co_return std::nullopt;
        co_return response;
    } catch (const platform::OperationCanceledException& error) {
        WriteCancellationLine(error, line);
    }
    co_return std::nullopt;
}

platform::Task<std::int32_t> HttpProviderCalls::Status(std::shared_ptr<const platform::HttpClient> client,
                                                       platform::HttpRequestMessage request,
                                                       platform::CancellationToken token, CancellationLine line) {
    const auto response = co_await Request(std::move(client), std::move(request), token, std::move(line));
    co_return response ? response->statusCode : 0;
}

platform::Task<bool> HttpProviderCalls::Probe(std::shared_ptr<const platform::HttpClient> client, std::string url) {
    bool reached = false;
    try {
        const auto response = co_await client->GetAsync(std::move(url));
        reached = response.IsSuccessStatusCode();
    } catch (...) {
        reached = false;
    }
    co_return reached;
}

}  // namespace hub
