#pragma once

#include <string>

#include "platform/net/HttpHeaders.h"
#include "platform/net/HttpRequestMessage.h"
#include "platform/net/HttpResponseMessage.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {

// An HTTP client: sends requests and hands back complete answers of any status.
// Its settings are fixed at construction, so one client may serve any number of
// requests at once, from any thread. A request sent from the main thread runs on
// the frame loop's network pump; one sent from another thread runs on the network
// worker thread. Either way the task completes as tasks do: awaiters resume on
// the main thread.
//
// Outcomes: the answer, whatever its status; TaskCanceledException when the
// caller's token is cancelled first or the time-out passes; HttpRequestException
// for a transport failure; InvalidOperationException for a text that is no
// absolute address and ArgumentException for a scheme other than http(s).
class HttpClient {
public:
    static constexpr double DefaultTimeoutSeconds = 50.0;

    // `timeoutSeconds` bounds each request as a whole (0: no limit). The default
    // headers go out on every request, before the request's own.
    explicit HttpClient(double timeoutSeconds = DefaultTimeoutSeconds, HttpHeaders defaultHeaders = {});

    double TimeoutSeconds() const { return timeoutSeconds_; }
    const HttpHeaders& DefaultRequestHeaders() const { return defaultHeaders_; }

    Task<HttpResponseMessage> SendAsync(HttpRequestMessage request, CancellationToken token = {}) const;
    Task<HttpResponseMessage> GetAsync(std::string requestUri, CancellationToken token = {}) const;
    Task<HttpResponseMessage> PostAsync(std::string requestUri, HttpContent content,
                                        CancellationToken token = {}) const;

private:
    double timeoutSeconds_;
    HttpHeaders defaultHeaders_;
};

}  // namespace platform
