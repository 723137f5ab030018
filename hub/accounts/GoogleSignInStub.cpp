#include "hub/accounts/GoogleSignInStub.h"

namespace hub {

platform::Task<std::optional<GoogleSignInUser>> GoogleSignInStub::SignInWithGoogleSilentlyAsync(
    platform::CancellationToken) {
    return platform::Task<std::optional<GoogleSignInUser>>::FromResult(std::nullopt);
}

platform::Task<std::optional<GoogleSignInUser>> GoogleSignInStub::SignInWithGoogleAsync(platform::CancellationToken) {
    return platform::Task<std::optional<GoogleSignInUser>>::FromResult(std::nullopt);
}

}  // namespace hub
