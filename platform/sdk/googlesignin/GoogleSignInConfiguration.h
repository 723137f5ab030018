#pragma once

#include <string>

namespace platform::googlesignin {

// What the sign-in asks Google for.
struct GoogleSignInConfiguration {
    std::string webClientId;
    bool requestEmail = false;
    bool requestIdToken = false;
    bool requestAuthCode = false;
    bool requestProfile = true;
    bool forceTokenRefresh = false;
    bool useGameSignIn = false;
    bool hidePopups = false;
};

}  // namespace platform::googlesignin
