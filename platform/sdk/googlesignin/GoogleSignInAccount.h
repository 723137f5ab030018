#pragma once

#include <string>

namespace platform::googlesignin {

// The account a sign-in gave, with what the configuration asked for. The id
// token and the auth code are secrets: never logged.
struct GoogleSignInAccount {
    std::string idToken;
    std::string authCode;
    std::string email;
    std::string displayName;
    std::string userId;
};

}  // namespace platform::googlesignin
