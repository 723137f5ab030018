#include "platform/net/HttpClient.h"

#include <memory>

#include <fmt/format.h>

#include "platform/core/DotNetText.h"
#include "platform/core/Exception.h"
#include "platform/engine/Engine.h"
#include "platform/net/CurlTransfer.h"
#include "platform/net/HttpExceptions.h"
#include "platform/net/NetworkPump.h"
#include "platform/net/NetworkWorker.h"
#include "platform/net/Uri.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace platform {

namespace {

// What a running request keeps until it ends.
struct Pending {
    TaskCompletionSource<HttpResponseMessage> source;
    CancellationTokenRegistration registration;
    double timeoutSeconds = 0;
};

std::string ReasonPhrase(std::string_view statusLine) {
    const auto afterVersion = statusLine.find(' ');
    if (afterVersion == std::string_view::npos) return {};
    const auto afterCode = statusLine.find(' ', afterVersion + 1);
    if (afterCode == std::string_view::npos) return {};
    return std::string(TrimView(statusLine.substr(afterCode + 1)));
}

void Complete(CurlTransfer& transfer, Pending& pending) {
    pending.registration.Dispose();
    const auto code = transfer.Code();
    if (code == CURLE_ABORTED_BY_CALLBACK && transfer.CancelRequested()) {
        pending.source.TrySetException(std::make_exception_ptr(TaskCanceledException()));
        return;
    }
    if (code == CURLE_OPERATION_TIMEDOUT) {
        pending.source.TrySetException(std::make_exception_ptr(TaskCanceledException(
            fmt::format("The request was canceled due to the configured HttpClient.Timeout of {} seconds elapsing.",
                        FloatText(pending.timeoutSeconds)),
            "The operation was canceled.")));
        return;
    }
    if (code != CURLE_OK) {
        pending.source.TrySetException(std::make_exception_ptr(HttpRequestException(transfer.ErrorText())));
        return;
    }
    HttpResponseMessage response;
    response.statusCode = static_cast<int>(transfer.ResponseCode());
    response.reasonPhrase = ReasonPhrase(transfer.StatusLine());
    response.headers = transfer.ResponseHeaders();
    response.content = transfer.TakeBody();
    pending.source.TrySetResult(std::move(response));
}

}  // namespace

HttpClient::HttpClient(double timeoutSeconds, HttpHeaders defaultHeaders)
    : timeoutSeconds_(timeoutSeconds), defaultHeaders_(std::move(defaultHeaders)) {
    if (!(timeoutSeconds >= 0.0)) throw ArgumentOutOfRangeException("timeoutSeconds");
}

Task<HttpResponseMessage> HttpClient::SendAsync(HttpRequestMessage request, CancellationToken token) const {
    using Result = Task<HttpResponseMessage>;
    const auto uri = Uri::TryCreate(request.requestUri);
    if (!uri)
        return Result::FromException(InvalidOperationException(
            "An invalid request URI was provided. The request URI must be an absolute URI."));
    if (!uri->IsHttp())
        return Result::FromException(ArgumentException("Only 'http' and 'https' schemes are allowed.", "requestUri"));
    if (token.IsCancellationRequested()) return Result::FromException(TaskCanceledException());

    const auto& canonical = uri->AbsoluteUri();
    auto transfer = std::make_shared<CurlTransfer>(canonical.substr(0, canonical.size() - uri->Fragment().size()));
    HttpHeaders headers = defaultHeaders_;
    for (const auto& [name, value] : request.headers.Fields()) headers.Add(name, value);
    if (request.content) {
        headers.Add("Content-Type", request.content->ContentType());
        transfer->SetPost(std::move(request.content->body));
    } else if (request.method == HttpMethod::Post) {
        transfer->SetPost({});
    }
    transfer->SetHeaders(headers);
    transfer->SetTimeout(timeoutSeconds_);

    const bool onMainThread = Engine::Instance().IsMainThread();
    auto pending = std::make_shared<Pending>();
    pending->timeoutSeconds = timeoutSeconds_;
    auto task = pending->source.GetTask();
    std::weak_ptr<CurlTransfer> weak = transfer;
    pending->registration = token.Register([weak, onMainThread] {
        const auto running = weak.lock();
        if (!running) return;
        running->RequestCancel();
        if (!onMainThread) NetworkWorker::Instance().Wakeup();
    });
    // The transfer runs this itself, so a plain pointer to it is safe (and breaks the cycle).
    transfer->SetOnFinished([running = transfer.get(), pending] { Complete(*running, *pending); });
    if (onMainThread)
        NetworkPump::Start(std::move(transfer));
    else
        NetworkWorker::Instance().Start(std::move(transfer));
    return task;
}

Task<HttpResponseMessage> HttpClient::GetAsync(std::string requestUri, CancellationToken token) const {
    HttpRequestMessage request;
    request.requestUri = std::move(requestUri);
    return SendAsync(std::move(request), std::move(token));
}

Task<HttpResponseMessage> HttpClient::PostAsync(std::string requestUri, HttpContent content,
                                                CancellationToken token) const {
    HttpRequestMessage request;
    request.method = HttpMethod::Post;
    request.requestUri = std::move(requestUri);
    request.content = std::move(content);
    return SendAsync(std::move(request), std::move(token));
}

}  // namespace platform
