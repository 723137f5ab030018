#include "framework/remotelog/HttpSender.h"

#include <arpa/inet.h>

#include <exception>
#include <optional>

#include <fmt/format.h>

#include "platform/core/DotNetText.h"
#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Ping.h"
#include "platform/net/Uri.h"

namespace framework {

namespace {

const platform::HttpClient& Client() {
    static const platform::HttpClient client(HttpSender::RequestTimeoutSeconds);
    return client;
}

void WriteLine(std::string_view text) { platform::EngineLogger::Default().Log(platform::LogType::Log, text); }

// The host part of an http(s) address, brackets of an IPv6 host taken off; any
// other text stands for itself.
std::optional<std::string> HostOf(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return url;
    const auto uri = platform::Uri::TryCreate(url);
    if (!uri) return std::nullopt;
    auto host = uri->Host();
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    return host;
}

bool IsAddressLiteral(const std::string& host) {
    unsigned char address[sizeof(in6_addr)];
    return inet_pton(AF_INET, host.c_str(), address) == 1 || inet_pton(AF_INET6, host.c_str(), address) == 1;
}

platform::Task<std::string> Post(std::string url, platform::HttpMethod method, std::string content) {
    std::string failure;
    try {
        platform::HttpRequestMessage request{method, url, {}, platform::HttpContent{std::move(content), "text/plain"}};
        const auto response = co_await Client().SendAsync(std::move(request));
        if (response.IsSuccessStatusCode()) co_return response.content;
        failure = fmt::format("Response status code does not indicate success: {} ({}).", response.statusCode,
                              response.reasonPhrase);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    WriteLine("[RemoteDebug] Error to " + url + " with message: " + failure);
    co_return std::string();
}

platform::Task<bool> Echo(std::string url, int timeoutMilliseconds) {
    try {
        const auto host = HostOf(url);
        if (!host || !IsAddressLiteral(*host)) co_return false;
        auto reply = co_await platform::Ping::SendPingAsync(*host, timeoutMilliseconds);
        if (reply.status == platform::IPStatus::Success) co_return true;
        reply = co_await platform::Ping::SendPingAsync(*host, timeoutMilliseconds / 2);
        if (reply.status == platform::IPStatus::Success) co_return true;
        WriteLine(fmt::format("[RemoteDebug] Retry ping error: {}", platform::ToString(reply.status)));
    } catch (const std::exception&) {
        // A failure on the way counts as no answer.
    }
    co_return false;
}

}  // namespace

HttpSender::HttpSender(std::string url, std::string method) : _url(std::move(url)) {
    const auto parsed = platform::Parse<platform::HttpMethod>(platform::ToUpperAscii(method));
    if (!parsed) throw platform::ArgumentException("The HTTP method is not supported: " + method, "method");
    _method = *parsed;
}

platform::Task<std::string> HttpSender::SendAsync(std::string content) const {
    return Post(_url, _method, std::move(content));
}

platform::Task<bool> HttpSender::Ping(int timeoutMilliseconds) const { return Echo(_url, timeoutMilliseconds); }

}  // namespace framework
