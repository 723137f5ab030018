#pragma once

#include <filesystem>
#include <string>

#include "hub/server/IServerLoaderDirector.h"
#include "platform/net/Uri.h"

namespace hub {

// Downloads over the engine's web request, polled once a frame. Texts and
// textures have the time limit of the hub setting DownloadTimeoutSeconds; files
// have none. Each kind has its size limit among the hub settings: a larger
// download is stopped and fails. Holds nothing between calls.
//
// A file is saved under a plain file name (LocalFileName) in DownloadsFolder: it
// is written to a temporary file there and renamed over any earlier file of that
// name only once complete, so a failed or cancelled download leaves nothing behind.
class ServerLoaderDirector final : public IServerLoaderDirector {
public:
    static constexpr std::string_view LogTag = "EngineRequest";

    platform::Task<std::string> LoadStringAsync(std::string url, platform::CancellationToken token,
                                                ProgressSink onProgress = {}) override;
    platform::Task<TextResponse> LoadTextAsync(std::string url, platform::CancellationToken token,
                                               ProgressSink onProgress = {}) override;
    platform::Task<std::shared_ptr<const platform::DecodedImage>> DownloadTextureAsync(
        std::string url, platform::CancellationToken token, ProgressSink onProgress = {}) override;
    platform::Task<std::string> DownloadFileAsync(std::string url, platform::CancellationToken token,
                                                  ProgressSink onProgress = {}) override;

    // "downloads" in the persistent data folder.
    static std::filesystem::path DownloadsFolder();
    // The escaped last segment of the address's path, reduced to a plain file name:
    // nothing up to a "/" or "\" survives, and an empty, "." or ".." name becomes
    // "download".
    static std::string LocalFileName(const platform::Uri& uri);
};

}  // namespace hub
