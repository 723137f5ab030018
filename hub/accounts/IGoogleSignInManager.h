#pragma once

#include <optional>

#include "hub/accounts/GoogleSignInUser.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace hub {

// Obtains the player's Google account. Never fails: every problem is logged and
// gives no user.
class IGoogleSignInManager {
public:
    virtual ~IGoogleSignInManager() = default;

    // Without showing anything, from an account chosen before.
    virtual platform::Task<std::optional<GoogleSignInUser>> SignInWithGoogleSilentlyAsync(
        platform::CancellationToken token) = 0;
    virtual platform::Task<std::optional<GoogleSignInUser>> SignInWithGoogleAsync(platform::CancellationToken token) = 0;
};

}  // namespace hub
