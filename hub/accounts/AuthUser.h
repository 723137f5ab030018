#pragma once

#include <memory>
#include <optional>
#include <string>

#include "hub/accounts/AuthType.h"

namespace hub {

// The signed-in account's handle in the sign-in service.
class IFirebaseUser;

// The current player. Never edited once published: every sign-in, link or
// sign-out makes a new record.
struct AuthUser {
    // None when there is no signed-in account.
    std::optional<std::string> id;
    AuthType authType = AuthType::Unknown;
    std::shared_ptr<IFirebaseUser> firebaseUser;

    // "id=...; authType=...; firebaseUser=..."
    std::string ToString() const;
};

}  // namespace hub
