#include "platform/net/CurlTransfer.h"

#include <cstring>
#include <mutex>
#include <string_view>

#include "platform/core/DotNetText.h"
#include "platform/net/NetworkSettings.h"

namespace platform {

void EnsureCurlInitialized() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlTransfer::CurlTransfer(const std::string& url) : url_(url) {
    EnsureCurlInitialized();
    easy_ = curl_easy_init();
    curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
    // Loopback never goes through a proxy of the environment.
    curl_easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnWrite);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::OnProgress);
    curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
    for (const auto& redirect : NetworkSettings::HostRedirects())
        connectTo_ = curl_slist_append(connectTo_, redirect.c_str());
    if (connectTo_ != nullptr) curl_easy_setopt(easy_, CURLOPT_CONNECT_TO, connectTo_);
    SetHeaders({});
}

CurlTransfer::~CurlTransfer() {
    if (file_ != nullptr) std::fclose(file_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
    curl_slist_free_all(connectTo_);
}

void CurlTransfer::SetPost(std::string body) {
    postBody_ = std::move(body);
    curl_easy_setopt(easy_, CURLOPT_POST, 1L);
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, postBody_.data());
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody_.size()));
}

void CurlTransfer::SetHeaders(const HttpHeaders& headers) {
    curl_slist_free_all(headers_);
    // No "Expect: 100-continue" round trip before a body.
    headers_ = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : headers.Fields()) {
        // "Name;" is libcurl's way of sending a header with an empty value.
        const auto line = value.empty() ? name + ";" : name + ": " + value;
        headers_ = curl_slist_append(headers_, line.c_str());
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
}

void CurlTransfer::SetTimeout(double seconds) {
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(seconds > 0 ? seconds * 1000.0 : 0));
}

void CurlTransfer::SetMaxBodyBytes(std::uint64_t bytes) {
    maxBodyBytes_ = bytes;
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(bytes));
}

void CurlTransfer::KeepContentEncoding() {
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, nullptr);
    curl_easy_setopt(easy_, CURLOPT_HTTP_CONTENT_DECODING, 0L);
}

void CurlTransfer::SetReceiveBufferBytes(long bytes) { curl_easy_setopt(easy_, CURLOPT_BUFFERSIZE, bytes); }

bool CurlTransfer::SetFileTarget(const std::filesystem::path& path) {
    if (file_ != nullptr) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "wb");
    return file_ != nullptr;
}

void CurlTransfer::Finish(CURLcode code) {
    if (finished_) return;
    finished_ = true;
    code_ = code;
    if (file_ != nullptr) {
        if (std::fclose(file_) != 0 && code_ == CURLE_OK) {
            writeFailed_ = true;
            code_ = CURLE_WRITE_ERROR;
        }
        file_ = nullptr;
    }
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &responseCode_);
    if (auto onFinished = std::move(onFinished_)) onFinished();
}

std::string CurlTransfer::ErrorText() const {
    if (errorBuffer_[0] != '\0') return std::string(errorBuffer_);
    return curl_easy_strerror(code_);
}

std::size_t CurlTransfer::OnWrite(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const auto length = size * count;
    if (transfer.maxBodyBytes_ != 0 && length > transfer.maxBodyBytes_ - transfer.written_) {
        transfer.bodyTooLarge_ = true;
        return 0;
    }
    transfer.written_ += length;
    if (transfer.file_ == nullptr) {
        transfer.body_.append(data, length);
        return length;
    }
    if (std::fwrite(data, 1, length, transfer.file_) != length) {
        transfer.writeFailed_ = true;
        return 0;
    }
    return length;
}

std::size_t CurlTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const auto length = size * count;
    const auto line = TrimView(std::string_view(data, length));
    if (line.starts_with("HTTP/")) {
        // A new response (after a redirect or an interim answer) replaces the last one.
        transfer.statusLine_ = std::string(line);
        transfer.responseHeaders_ = {};
        return length;
    }
    if (const auto colon = line.find(':'); colon != std::string_view::npos)
        transfer.responseHeaders_.TryAdd(std::string(TrimView(line.substr(0, colon))),
                                         std::string(TrimView(line.substr(colon + 1))));
    return length;
}

int CurlTransfer::OnProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    transfer.expected_.store(dlTotal > 0 ? static_cast<std::uint64_t>(dlTotal) : 0, std::memory_order_relaxed);
    transfer.received_.store(dlNow > 0 ? static_cast<std::uint64_t>(dlNow) : 0, std::memory_order_relaxed);
    return 0;
}

}  // namespace platform
