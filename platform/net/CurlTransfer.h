#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <curl/curl.h>

#include "platform/net/HttpHeaders.h"

namespace platform {

// Once per process, before the first handle.
void EnsureCurlInitialized();

// One libcurl easy transfer and everything it owns: request headers and body,
// the received status line, headers and body (in memory or streamed to a file),
// progress and outcome. Started and finished by a CurlMulti; the owner reads the
// outcome once the finished callback has run. Only CancelRequested and
// RequestCancel may be used from other threads while it runs.
//
// Every transfer speaks http or https only (redirects included), verifies TLS
// peers and host names, follows up to 32 redirects, accepts every content
// encoding libcurl decodes unless told to keep the body as sent, and honours the
// host redirects of NetworkSettings.
class CurlTransfer {
public:
    explicit CurlTransfer(const std::string& url);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    void SetPost(std::string body);
    void SetHeaders(const HttpHeaders& headers);
    // The whole transfer, connecting included; 0 for no limit.
    void SetTimeout(double seconds);
    // Ends the transfer as a failure once the body, decoded, would grow beyond
    // `bytes` (0, the default: no limit); a Content-Length above it fails before
    // the body.
    void SetMaxBodyBytes(std::uint64_t bytes);
    // Asks for no content encoding and keeps the body exactly as it arrives,
    // also when the server encodes it all the same.
    void KeepContentEncoding();
    // How much each receive may take (libcurl's default is 16 KiB; at most 10 MiB):
    // larger means fewer calls for a large body.
    void SetReceiveBufferBytes(long bytes);
    // Streams the body to `path` (created or truncated now) instead of memory;
    // false when the file cannot be created.
    bool SetFileTarget(const std::filesystem::path& path);
    void SetOnFinished(std::function<void()> onFinished) { onFinished_ = std::move(onFinished); }

    CURL* Handle() const { return easy_; }
    void RequestCancel() noexcept { cancelRequested_.store(true, std::memory_order_release); }
    bool CancelRequested() const noexcept { return cancelRequested_.load(std::memory_order_acquire); }

    // Ends the transfer with `code` (CURLE_ABORTED_BY_CALLBACK when cancelled):
    // closes the file, reads the status and runs the finished callback. Once.
    void Finish(CURLcode code);

    bool Finished() const { return finished_; }
    CURLcode Code() const { return code_; }
    long ResponseCode() const { return responseCode_; }
    // The last status line received, e.g. "HTTP/1.1 404 Not Found"; empty before one.
    const std::string& StatusLine() const { return statusLine_; }
    const HttpHeaders& ResponseHeaders() const { return responseHeaders_; }
    const std::string& Body() const { return body_; }
    std::string TakeBody() { return std::move(body_); }
    bool WriteFailed() const { return writeFailed_; }
    bool BodyTooLarge() const { return bodyTooLarge_ || code_ == CURLE_FILESIZE_EXCEEDED; }
    // libcurl's detailed message for the outcome code.
    std::string ErrorText() const;

    // Both may be read from any thread while the transfer runs.
    std::uint64_t ReceivedBytes() const { return received_.load(std::memory_order_relaxed); }
    // From Content-Length; 0 while unknown.
    std::uint64_t ExpectedBytes() const { return expected_.load(std::memory_order_relaxed); }

private:
    static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int OnProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t);

    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    curl_slist* connectTo_ = nullptr;
    std::string url_;
    std::string postBody_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    std::FILE* file_ = nullptr;
    std::function<void()> onFinished_;
    std::atomic<bool> cancelRequested_{false};

    bool finished_ = false;
    bool writeFailed_ = false;
    bool bodyTooLarge_ = false;
    std::uint64_t maxBodyBytes_ = 0;
    std::uint64_t written_ = 0;
    CURLcode code_ = CURLE_OK;
    long responseCode_ = 0;
    std::string statusLine_;
    HttpHeaders responseHeaders_;
    std::string body_;
    std::atomic<std::uint64_t> received_{0};
    std::atomic<std::uint64_t> expected_{0};
};

}  // namespace platform
