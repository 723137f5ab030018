#pragma once

#include <functional>
#include <memory>
#include <string>

#include "hub/server/TextResponse.h"
#include "platform/net/DecodedImage.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace hub {

// Receives a request's progress, 0 to 1, once per frame while it runs.
using ProgressSink = std::function<void(float)>;

// The hub's way of fetching content by address. Main thread only.
class IServerLoaderDirector {
public:
    virtual ~IServerLoaderDirector() = default;

    // The response body, also after a failed request.
    virtual platform::Task<std::string> LoadStringAsync(std::string url, platform::CancellationToken token,
                                                        ProgressSink onProgress = {}) = 0;
    // As LoadStringAsync, with the status of the answer, so that a server's
    // failure is not read as its document.
    virtual platform::Task<TextResponse> LoadTextAsync(std::string url, platform::CancellationToken token,
                                                       ProgressSink onProgress = {}) = 0;
    // The decoded image, or null.
    virtual platform::Task<std::shared_ptr<const platform::DecodedImage>> DownloadTextureAsync(
        std::string url, platform::CancellationToken token, ProgressSink onProgress = {}) = 0;
    // The full path of the saved file, or the empty text when cancelled.
    virtual platform::Task<std::string> DownloadFileAsync(std::string url, platform::CancellationToken token,
                                                          ProgressSink onProgress = {}) = 0;
};

}  // namespace hub
