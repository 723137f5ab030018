#include "platform/engine/UrlOpener.h"

#include <gio/gio.h>

#include <utility>

#include "platform/core/Exception.h"

namespace platform {

namespace {

UrlOpener::Handler& Replacement() {
    static UrlOpener::Handler handler;
    return handler;
}

void OpenWithSystem(const std::string& url) {
    GError* error = nullptr;
    if (g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error)) return;
    std::string message = error ? error->message : "the system could not open the link";
    if (error) g_error_free(error);
    throw InvalidOperationException(std::move(message));
}

}  // namespace

void UrlOpener::OpenURL(const std::string& url) {
    if (url.empty()) throw ArgumentException("The link is empty.", "url");
    if (const auto& handler = Replacement()) {
        handler(url);
        return;
    }
    OpenWithSystem(url);
}

void UrlOpener::SetHandler(Handler handler) { Replacement() = std::move(handler); }

}  // namespace platform
