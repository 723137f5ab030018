#include "tests/support/WebViewFrames.h"

#include <cstdlib>

#include "platform/webview/GtkMainContext.h"

namespace testsupport {

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

bool HasDisplay() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

bool RunFramesUntil(platform::FrameDriver& frames, const std::function<bool()>& done,
                    std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        frames.Step();
        if (!done()) platform::GtkMainContext::WaitForWork(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace testsupport
