#pragma once

#include <string>

namespace platform::firebase {

// Proof of an outside account for the sign-in service. It carries secrets:
// never written to a log.
struct Credential {
    std::string provider;
    std::string idToken;
    std::string accessToken;

    // A Google account's credential from its id token and a second token value.
    static Credential Google(std::string idToken, std::string accessToken) {
        return {"google.com", std::move(idToken), std::move(accessToken)};
    }
};

}  // namespace platform::firebase
