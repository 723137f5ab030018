#pragma once

#include <optional>
#include <string_view>

#include "platform/net/Uri.h"

namespace hub {

// The check of a game address typed into a debug panel.
struct RemoteGameAddress {
    // Passes for an http or https address. A text without a scheme of its own
    // is checked as "http://" followed by it; one with another scheme fails.
    static bool IsValidUrl(std::string_view text);
    // The address as typed, when it passes the check and is itself a whole
    // http or https address.
    static std::optional<platform::Uri> Accept(std::string_view text);
};

}  // namespace hub
