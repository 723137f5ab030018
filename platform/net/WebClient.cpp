#include "platform/net/WebClient.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string_view>

#include <fmt/format.h>

#include "platform/core/DotNetText.h"
#include "platform/net/CurlTransfer.h"
#include "platform/net/NetworkWorker.h"

namespace platform {

namespace {

struct Completion {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
};

// "HTTP/1.1 404 Not Found" -> "Not Found".
std::string_view ReasonOf(std::string_view statusLine) {
    const auto afterVersion = statusLine.find(' ');
    if (afterVersion == std::string_view::npos) return {};
    const auto afterCode = statusLine.find(' ', afterVersion + 1);
    if (afterCode == std::string_view::npos) return {};
    return TrimView(statusLine.substr(afterCode + 1));
}

}  // namespace

WebClient::WebClient(double timeoutSeconds, std::uint64_t maxBytes)
    : timeoutSeconds_(timeoutSeconds), maxBytes_(maxBytes) {
    if (!(timeoutSeconds >= 0.0)) throw ArgumentOutOfRangeException("timeoutSeconds");
}

std::string WebClient::DownloadString(const std::string& url) const {
    auto transfer = std::make_shared<CurlTransfer>(url);
    transfer->SetTimeout(timeoutSeconds_);
    transfer->SetMaxBodyBytes(maxBytes_);
    auto completion = std::make_shared<Completion>();
    transfer->SetOnFinished([completion] {
        std::lock_guard lock(completion->mutex);
        completion->done = true;
        completion->finished.notify_all();
    });
    NetworkWorker::Instance().Start(transfer);
    {
        std::unique_lock lock(completion->mutex);
        completion->finished.wait(lock, [&] { return completion->done; });
    }

    if (transfer->BodyTooLarge())
        throw WebException(fmt::format("The response is larger than the limit of {} bytes.", maxBytes_));
    if (transfer->Code() == CURLE_OPERATION_TIMEDOUT) throw WebException("The operation has timed out.");
    if (transfer->Code() != CURLE_OK) throw WebException(transfer->ErrorText());
    if (transfer->ResponseCode() >= 400)
        throw WebException(fmt::format("The remote server returned an error: ({}) {}.", transfer->ResponseCode(),
                                       ReasonOf(transfer->StatusLine())));
    return transfer->TakeBody();
}

}  // namespace platform
