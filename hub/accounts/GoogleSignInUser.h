#pragma once

#include <optional>
#include <string>

namespace hub {

// The player's Google account as a sign-in gave it. The id token and the auth
// code are secrets: never logged.
struct GoogleSignInUser {
    std::optional<std::string> IdToken;
    std::optional<std::string> AuthCode;
    std::optional<std::string> Email;
    std::optional<std::string> DisplayName;
    std::optional<std::string> UserId;
};

}  // namespace hub
