#pragma once

#include "hub/accounts/IGoogleSignInManager.h"

namespace hub {

// Nobody signs in with Google.
class GoogleSignInStub final : public IGoogleSignInManager {
public:
    platform::Task<std::optional<GoogleSignInUser>> SignInWithGoogleSilentlyAsync(
        platform::CancellationToken token) override;
    platform::Task<std::optional<GoogleSignInUser>> SignInWithGoogleAsync(platform::CancellationToken token) override;
};

}  // namespace hub
