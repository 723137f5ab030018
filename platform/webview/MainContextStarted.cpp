#include "platform/webview/MainContextStarted.h"

#include "platform/webview/GtkMainContext.h"

namespace platform {

std::optional<bool>& MainContextStarted() {
    static std::optional<bool> started;
    return started;
}

bool GtkMainContext::IsInitialized() { return MainContextStarted().value_or(false); }

}  // namespace platform
