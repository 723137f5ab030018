#include "platform/net/WebRequest.h"

#include <algorithm>
#include <span>

#include "platform/core/Exception.h"
#include "platform/engine/Engine.h"
#include "platform/net/CurlTransfer.h"
#include "platform/net/HttpHeaders.h"
#include "platform/net/NetworkPump.h"
#include "platform/net/NetworkWorker.h"
#include "platform/net/Uri.h"

namespace platform {

namespace {

// Game archives are tens of megabytes: fewer, larger receives and file writes.
constexpr long FileReceiveBufferBytes = 512 * 1024;

}  // namespace

struct WebRequest::State {
    enum class Kind : std::uint8_t { Text, Texture, File, Post };

    Kind kind = Kind::Text;
    std::string url;
    std::filesystem::path path;
    std::string body;
    HttpHeaders headers;
    int timeoutSeconds = 0;
    std::uint64_t downloadLimit = 0;

    bool sent = false;
    bool done = false;
    WebRequestResult result = WebRequestResult::InProgress;
    std::string error;
    long responseCode = 0;
    std::uint64_t downloaded = 0;
    std::string text;
    std::shared_ptr<const DecodedImage> texture;
    std::shared_ptr<CurlTransfer> transfer;

    void End(WebRequestResult endResult, std::string endError) {
        done = true;
        result = endResult;
        error = std::move(endError);
        transfer.reset();
    }
};

WebRequest::WebRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}
WebRequest::WebRequest(WebRequest&&) noexcept = default;

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        if (state_ && state_->transfer) Abort();
        state_ = std::move(other.state_);
    }
    return *this;
}

WebRequest::~WebRequest() {
    if (state_ && state_->transfer) Abort();
}

WebRequest WebRequest::Get(std::string url) {
    auto state = std::make_shared<State>();
    state->url = std::move(url);
    return WebRequest(std::move(state));
}

WebRequest WebRequest::GetTexture(std::string url) {
    auto request = Get(std::move(url));
    request.state_->kind = State::Kind::Texture;
    return request;
}

WebRequest WebRequest::GetFile(std::string url, std::filesystem::path path) {
    auto request = Get(std::move(url));
    request.state_->kind = State::Kind::File;
    request.state_->path = std::move(path);
    return request;
}

WebRequest WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto request = Get(std::move(url));
    request.state_->kind = State::Kind::Post;
    request.state_->body = std::move(body);
    request.state_->headers.Add("Content-Type", std::move(contentType));
    return request;
}

const std::string& WebRequest::Url() const { return state_->url; }

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    if (state_->sent) throw InvalidOperationException("The request has already been sent.");
    state_->headers.Add(std::move(name), std::move(value));
}

void WebRequest::SetTimeout(int seconds) {
    if (seconds < 0) throw ArgumentOutOfRangeException("seconds");
    state_->timeoutSeconds = seconds;
}

void WebRequest::SetDownloadLimit(std::uint64_t bytes) {
    if (state_->sent) throw InvalidOperationException("The request has already been sent.");
    state_->downloadLimit = bytes;
}

void WebRequest::SendWebRequest() {
    auto& state = *state_;
    if (state.sent) throw InvalidOperationException("The request has already been sent.");
    state.sent = true;
    const auto uri = Uri::TryCreate(state.url);
    if (!uri) return state.End(WebRequestResult::ConnectionError, "Malformed URL");
    if (!uri->IsHttp()) return state.End(WebRequestResult::ConnectionError, "Unsupported protocol");

    const auto& canonical = uri->AbsoluteUri();
    auto transfer = std::make_shared<CurlTransfer>(canonical.substr(0, canonical.size() - uri->Fragment().size()));
    transfer->SetHeaders(state.headers);
    transfer->SetTimeout(state.timeoutSeconds);
    transfer->SetMaxBodyBytes(state.downloadLimit);
    if (state.kind == State::Kind::Post) transfer->SetPost(std::move(state.body));
    std::weak_ptr<State> weak = state_;
    state.transfer = transfer;
    if (state.kind != State::Kind::File) {
        transfer->SetOnFinished([weak] {
            if (auto alive = weak.lock()) OnFinished(alive);
        });
        NetworkPump::Start(std::move(transfer));
        return;
    }
    transfer->KeepContentEncoding();
    transfer->SetReceiveBufferBytes(FileReceiveBufferBytes);
    if (!transfer->SetFileTarget(state.path))
        return state.End(WebRequestResult::DataProcessingError, "Cannot create the target file");
    // Finished on the worker's thread; read on the main thread, unless the request
    // was aborted (or ended otherwise) in between.
    transfer->SetOnFinished([weak, running = transfer.get()] {
        Engine::Instance().PostToMainThread([weak, running] {
            const auto alive = weak.lock();
            if (alive && alive->transfer.get() == running) OnFinished(alive);
        });
    });
    NetworkWorker::Instance().Start(std::move(transfer));
}

void WebRequest::StopTransfer(State& state) {
    if (state.kind != State::Kind::File) {
        NetworkPump::Stop(*state.transfer);
        return;
    }
    state.transfer->RequestCancel();
    NetworkWorker::Instance().Wakeup();
}

void WebRequest::OnFinished(const std::shared_ptr<State>& state) {
    auto& transfer = *state->transfer;
    state->responseCode = transfer.ResponseCode();
    state->downloaded = transfer.ReceivedBytes();
    const auto code = transfer.Code();
    // A body whose transfer failed (cut short, too large, reset) is never handed on as if whole.
    if (state->kind != State::Kind::File && code == CURLE_OK) state->text = transfer.TakeBody();
    if (code == CURLE_OPERATION_TIMEDOUT) return state->End(WebRequestResult::ConnectionError, "Request timeout");
    if (transfer.WriteFailed())
        return state->End(WebRequestResult::DataProcessingError, "Cannot write the target file");
    if (transfer.BodyTooLarge())
        return state->End(WebRequestResult::DataProcessingError,
                          "Download larger than " + std::to_string(state->downloadLimit) + " bytes");
    if (code != CURLE_OK) return state->End(WebRequestResult::ConnectionError, transfer.ErrorText());
    if (state->responseCode >= 400) {
        auto statusLine = transfer.StatusLine();
        if (statusLine.empty()) statusLine = "HTTP " + std::to_string(state->responseCode);
        return state->End(WebRequestResult::ProtocolError, std::move(statusLine));
    }
    if (state->kind == State::Kind::Texture) {
        const auto& text = state->text;
        auto image = DecodedImage::Decode(
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), state->downloadLimit);
        if (!image) return state->End(WebRequestResult::DataProcessingError, "Unable to decode the image");
        state->texture = std::make_shared<const DecodedImage>(std::move(*image));
    }
    state->End(WebRequestResult::Success, {});
}

void WebRequest::Abort() {
    auto& state = *state_;
    if (!state.transfer) return;
    StopTransfer(state);
    state.downloaded = state.transfer->ReceivedBytes();
    state.End(WebRequestResult::ConnectionError, "Request aborted");
}

bool WebRequest::IsDone() const { return state_->done; }
WebRequestResult WebRequest::Result() const { return state_->result; }
const std::string& WebRequest::Error() const { return state_->error; }
long WebRequest::ResponseCode() const { return state_->responseCode; }

float WebRequest::DownloadProgress() const {
    const auto& state = *state_;
    if (state.done) return 1.0f;
    if (!state.transfer || state.transfer->ExpectedBytes() == 0) return 0.0f;
    const auto share = static_cast<double>(state.transfer->ReceivedBytes()) /
                       static_cast<double>(state.transfer->ExpectedBytes());
    return static_cast<float>(std::clamp(share, 0.0, 1.0));
}

std::uint64_t WebRequest::DownloadedBytes() const {
    return state_->transfer ? state_->transfer->ReceivedBytes() : state_->downloaded;
}

const std::string& WebRequest::Text() const { return state_->text; }
std::shared_ptr<const DecodedImage> WebRequest::Texture() const { return state_->texture; }

}  // namespace platform
