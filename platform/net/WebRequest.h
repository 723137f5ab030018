#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"
#include "platform/net/DecodedImage.h"

namespace platform {

enum class WebRequestResult : std::uint8_t {
    InProgress = 0,
    Success = 1,
    ConnectionError = 2,      // no answer: refused, unresolved, TLS failure, time-out, abort
    ProtocolError = 3,        // the server answered with a status of 400 or more
    DataProcessingError = 4,  // the answer could not be processed: undecodable image, unwritable file
};

template <>
struct EnumNames<WebRequestResult> {
    static constexpr std::array<std::pair<WebRequestResult, std::string_view>, 5> entries{{
        {WebRequestResult::InProgress, "InProgress"},
        {WebRequestResult::Success, "Success"},
        {WebRequestResult::ConnectionError, "ConnectionError"},
        {WebRequestResult::ProtocolError, "ProtocolError"},
        {WebRequestResult::DataProcessingError, "DataProcessingError"},
    }};
};

// The engine's web request: one GET (or POST) whose answer is kept as text, decoded
// as an image, or streamed to a file. Sent, polled and read on the main thread, and
// its state changes only between frames. Texts and images run on the network pump
// (NetworkPump.h); files on the network worker's thread (NetworkWorker.h), so they
// arrive at the network's pace whatever the frame rate, with their progress readable
// at any time and their end delivered on the main thread. A file keeps the bytes as
// the server sent them (no content decoding). Addresses other than http(s) ones, and
// texts that are no absolute address, end as a ConnectionError at once when sent,
// with an empty body; nothing here throws for a bad address. Destroying a running
// request aborts it.
class WebRequest {
public:
    static WebRequest Get(std::string url);
    // The body is decoded into an image once it has arrived.
    static WebRequest GetTexture(std::string url);
    // The body is written to `path` as it arrives (the file is created when sent).
    static WebRequest GetFile(std::string url, std::filesystem::path path);
    static WebRequest Post(std::string url, std::string body, std::string contentType);

    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    const std::string& Url() const;
    // Throws ArgumentException for an invalid name or a value with CR, LF or NUL;
    // InvalidOperationException once sent.
    void SetRequestHeader(std::string name, std::string value);
    // Whole seconds for the whole request; 0 (the default) for no limit. An
    // expired limit ends the request as a ConnectionError "Request timeout".
    void SetTimeout(int seconds);
    // Bytes the body may have as received (text and images: after content
    // decoding); 0 (the default) for no limit. Passing it stops the transfer at
    // once and ends the request as a DataProcessingError, with an empty text.
    // An image's pixels (four bytes each) are held to the same limit.
    // InvalidOperationException once sent.
    void SetDownloadLimit(std::uint64_t bytes);

    // Once; InvalidOperationException when sent again.
    void SendWebRequest();
    // Ends a running request at once as a ConnectionError "Request aborted".
    void Abort();

    bool IsDone() const;
    WebRequestResult Result() const;
    // Empty on success; for ProtocolError the status line ("HTTP/1.1 404 Not Found").
    const std::string& Error() const;
    // 0 until a status arrived.
    long ResponseCode() const;
    // 0 to 1: the share of Content-Length received, 0 while the length is unknown,
    // 1 once done.
    float DownloadProgress() const;
    std::uint64_t DownloadedBytes() const;
    // The body as it arrived (error bodies too); empty for file requests and for
    // transfers that failed, such as an answer cut short before its length.
    const std::string& Text() const;
    // The decoded image of a successful texture request; null otherwise.
    std::shared_ptr<const DecodedImage> Texture() const;

private:
    struct State;
    explicit WebRequest(std::shared_ptr<State> state);
    static void OnFinished(const std::shared_ptr<State>& state);
    // Stops the running transfer where it runs.
    static void StopTransfer(State& state);

    std::shared_ptr<State> state_;
};

}  // namespace platform
