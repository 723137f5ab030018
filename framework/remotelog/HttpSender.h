#pragma once

#include <string>

#include "platform/net/HttpRequestMessage.h"
#include "platform/tasks/Task.h"

namespace framework {

// Posts texts to one address and checks that its host answers ICMP echoes. All
// senders share one HTTP client with a 10-second request time-out, which may be
// used from any thread.
class HttpSender {
public:
    static constexpr double RequestTimeoutSeconds = 10.0;
    static constexpr int DefaultPingTimeoutMilliseconds = 15000;

    // `method` is an HTTP method name in any case ("POST", "get");
    // ArgumentException for one the HTTP client does not send.
    HttpSender(std::string url, std::string method);

    const std::string& Url() const { return _url; }
    platform::HttpMethod Method() const { return _method; }

    // Sends `content` as UTF-8 "text/plain" and gives the reply body of a 2xx
    // answer. Never fails: any error, another status or the time-out writes
    // "[RemoteDebug] Error to <url> with message: <message>" and gives the empty text.
    platform::Task<std::string> SendAsync(std::string content) const;

    // True when the host of the address, which must be an IPv4 or IPv6 literal
    // (names are never looked up), answers an echo within the time-out, or a
    // second one within half of it. Never fails.
    platform::Task<bool> Ping(int timeoutMilliseconds = DefaultPingTimeoutMilliseconds) const;

private:
    std::string _url;
    platform::HttpMethod _method;
};

}  // namespace framework
