#pragma once

#include <memory>
#include <optional>
#include <string>

#include "hub/accounts/AuthType.h"
#include "platform/sdk/firebase/IFirebaseUser.h"

namespace hub {

// The current player. Never edited once published: every sign-in, link or
// sign-out makes a new record.
struct AuthUser {
    // None when there is no signed-in account.
    std::optional<std::string> id;
    AuthType authType = AuthType::Unknown;
    // The account's handle in the sign-in service, guest or Google; none without one.
    std::shared_ptr<platform::firebase::IFirebaseUser> firebaseUser;

    // "id=...; authType=...; firebaseUser=..."
    std::string ToString() const;
};

}  // namespace hub
