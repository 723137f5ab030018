#include "platform/webview/GtkViewHost.h"

namespace platform {

namespace {

IGtkViewHost*& Host() {
    static IGtkViewHost* host = nullptr;
    return host;
}

}  // namespace

IGtkViewHost* GtkViewHost::Current() { return Host(); }

void GtkViewHost::SetCurrent(IGtkViewHost* host) { Host() = host; }

}  // namespace platform
