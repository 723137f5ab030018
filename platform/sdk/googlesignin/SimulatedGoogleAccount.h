#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::googlesignin {

// A Google account of the simulated device, and the id tokens the simulated
// sign-in issues for it. A token names its account and carries a random part, so
// the simulated services behind the sign-in (the identity service, the account
// server) can tell whose it is; it is no signed proof, and it is a secret all the same.
struct SimulatedGoogleAccount {
    std::string userId;
    std::string email;
    std::string displayName;

    friend bool operator==(const SimulatedGoogleAccount&, const SimulatedGoogleAccount&) = default;

    // A fresh id token of the account.
    std::string IssueIdToken() const;
    // A fresh server auth code of the account.
    std::string IssueAuthCode() const;
    // The account an id token of IssueIdToken names; none for any other text.
    static std::optional<SimulatedGoogleAccount> FromIdToken(std::string_view idToken);
};

}  // namespace platform::googlesignin
