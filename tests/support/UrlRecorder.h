#pragma once

#include <string>
#include <vector>

#include "platform/engine/UrlOpener.h"
#include "platform/core/Exception.h"

namespace testsupport {

// Takes the system's place in opening links for the life of the object: every
// link asked for is kept; with `refuse` set, opening fails as the system's would.
class UrlRecorder {
public:
    UrlRecorder() {
        platform::UrlOpener::SetHandler([this](const std::string& url) {
            urls.push_back(url);
            if (refuse) throw platform::InvalidOperationException("No application handles " + url);
        });
    }
    ~UrlRecorder() { platform::UrlOpener::SetHandler({}); }
    UrlRecorder(const UrlRecorder&) = delete;
    UrlRecorder& operator=(const UrlRecorder&) = delete;

    std::vector<std::string> urls;
    bool refuse = false;
};

}  // namespace testsupport
