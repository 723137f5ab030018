#include "hub/server/ServerLoaderDirector.h"

#include <random>
#include <system_error>

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "hub/core/HubSettings.h"
#include "hub/server/ServerLoaderErrors.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/net/WebRequest.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/FrameAwaiters.h"

namespace hub {

namespace {

namespace fs = std::filesystem;
using platform::CancellationToken;
using platform::CancellationTokenSource;
using platform::Task;
using platform::WebRequest;
using platform::WebRequestResult;

// The caller's token linked with a time-out; both released when the call ends.
struct LimitedToken {
    CancellationTokenSource timeout;
    CancellationTokenSource linked;

    LimitedToken(const CancellationToken& token, double seconds)
        : linked(CancellationTokenSource::CreateLinkedTokenSource(token, timeout.Token())) {
        timeout.CancelAfter(seconds);
    }
    LimitedToken(const LimitedToken&) = delete;
    LimitedToken& operator=(const LimitedToken&) = delete;
    ~LimitedToken() {
        linked.Dispose();
        timeout.Dispose();
    }
};

// A download's temporary file: removed unless it was moved to its place.
class PartialFile {
public:
    explicit PartialFile(fs::path path) : path_(std::move(path)) {}
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;
    ~PartialFile() {
        if (path_.empty()) return;
        std::error_code ignored;
        fs::remove(path_, ignored);
    }

    const fs::path& Path() const { return path_; }

    void MoveTo(const fs::path& target) {
        std::error_code error;
        fs::rename(path_, target, error);
        if (error) throw platform::IOException("Could not save the download to '" + target.string() + "'.");
        path_.clear();
    }

private:
    fs::path path_;
};

fs::path NewPartialPath(const fs::path& folder) {
    std::random_device random;
    const auto id = (static_cast<std::uint64_t>(random()) << 32) | random();
    return folder / fmt::format("download-{:016x}.part", id);
}

void LogRequestError(const WebRequest& request, const std::string& url) {
    framework::Log::Marked(ServerLoaderDirector::LogTag,
                           fmt::format("Error: result={} error={}; Url={}", platform::ToString(request.Result()),
                                       request.Error(), url),
                           framework::Log::Color::Red, nullptr, platform::LogType::Error);
}

Task<TextResponse> LoadText(std::string url, CancellationToken token, ProgressSink onProgress) {
    const auto settings = HubSettings::Current();
    const LimitedToken limited(token, settings.DownloadTimeoutSeconds());
    auto request = WebRequest::Get(url);
    request.SetDownloadLimit(settings.MaxTextDownloadBytes());
    request.SendWebRequest();
    while (!request.IsDone()) {
        if (limited.linked.IsCancellationRequested()) {
            request.Abort();
            limited.linked.Token().ThrowIfCancellationRequested();
        }
        if (onProgress) onProgress(request.DownloadProgress());
        co_await platform::Yield();
    }
    if (request.Result() != WebRequestResult::Success) LogRequestError(request, url);
    co_return TextResponse{request.Text(), request.ResponseCode()};
}

Task<std::string> LoadString(std::string url, CancellationToken token, ProgressSink onProgress) {
    co_return (co_await LoadText(std::move(url), std::move(token), std::move(onProgress))).Text;
}

Task<std::shared_ptr<const platform::DecodedImage>> DownloadTexture(std::string url, CancellationToken token,
                                                                    ProgressSink onProgress) {
    const auto settings = HubSettings::Current();
    const LimitedToken limited(token, settings.DownloadTimeoutSeconds());
    auto request = WebRequest::GetTexture(url);
    request.SetDownloadLimit(settings.MaxTextureDownloadBytes());
    request.SendWebRequest();
    while (!request.IsDone()) {
        if (limited.linked.IsCancellationRequested()) {
            request.Abort();
            continue;
        }
        if (onProgress) onProgress(request.DownloadProgress());
        co_await platform::Yield();
    }
    if (limited.linked.IsCancellationRequested()) co_return nullptr;
    if (request.Result() == WebRequestResult::Success) co_return request.Texture();
    LogRequestError(request, url);
    co_return nullptr;
}

Task<std::string> DownloadFile(std::string url, CancellationToken token, ProgressSink onProgress) {
    const platform::Uri uri(url);
    const auto folder = ServerLoaderDirector::DownloadsFolder();
    const auto target = folder / ServerLoaderDirector::LocalFileName(uri);
    PartialFile partial(NewPartialPath(folder));
    auto request = WebRequest::GetFile(url, partial.Path());
    request.SetDownloadLimit(HubSettings::Current().MaxFileDownloadBytes());
    request.SendWebRequest();
    while (!request.IsDone()) {
        if (token.IsCancellationRequested()) {
            request.Abort();
            continue;
        }
        if (onProgress) onProgress(request.DownloadProgress());
        co_await platform::Yield();
    }
    if (token.IsCancellationRequested()) co_return std::string();
    const auto result = request.Result();
    const auto message = "Request to: " + url + "; Error:" + request.Error();
    switch (result) {
        case WebRequestResult::ProtocolError:
            throw ServerLoaderProtocolError(message);
        case WebRequestResult::DataProcessingError:
            throw ServerLoaderDataProcessingError(message);
        case WebRequestResult::Success:
            partial.MoveTo(target);
            co_return target.string();
        default:
            break;
    }
    throw ServerLoaderUnsuccessfulError(fmt::format("Result: {0}; Request to: {1}; Error:{2}",
                                                    platform::ToString(result), url, request.Error()));
}

}  // namespace

Task<std::string> ServerLoaderDirector::LoadStringAsync(std::string url, CancellationToken token,
                                                        ProgressSink onProgress) {
    return LoadString(std::move(url), std::move(token), std::move(onProgress));
}

Task<TextResponse> ServerLoaderDirector::LoadTextAsync(std::string url, CancellationToken token,
                                                       ProgressSink onProgress) {
    return LoadText(std::move(url), std::move(token), std::move(onProgress));
}

Task<std::shared_ptr<const platform::DecodedImage>> ServerLoaderDirector::DownloadTextureAsync(
    std::string url, CancellationToken token, ProgressSink onProgress) {
    return DownloadTexture(std::move(url), std::move(token), std::move(onProgress));
}

Task<std::string> ServerLoaderDirector::DownloadFileAsync(std::string url, CancellationToken token,
                                                          ProgressSink onProgress) {
    return DownloadFile(std::move(url), std::move(token), std::move(onProgress));
}

fs::path ServerLoaderDirector::DownloadsFolder() {
    auto folder = platform::Application::PersistentDataPath() / "downloads";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw platform::IOException("Could not create the folder '" + folder.string() + "'.");
    return folder;
}

std::string ServerLoaderDirector::LocalFileName(const platform::Uri& uri) {
    auto name = uri.LastSegment();
    if (const auto separator = name.find_last_of("/\\"); separator != std::string::npos)
        name.erase(0, separator + 1);
    if (name.empty() || name == "." || name == "..") return "download";
    return name;
}

}  // namespace hub
