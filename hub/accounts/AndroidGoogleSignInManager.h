#pragma once

#include <memory>
#include <string>

#include "hub/accounts/IGoogleSignInManager.h"
#include "platform/sdk/googlesignin/GoogleSignInConfiguration.h"
#include "platform/sdk/googlesignin/IGoogleSignIn.h"

namespace hub {

// Google's sign-in on the phone, asking for the e-mail, an id token and a server
// auth code for the hub's web client id (a build setting).
class AndroidGoogleSignInManager final : public IGoogleSignInManager {
public:
    AndroidGoogleSignInManager(std::shared_ptr<platform::googlesignin::IGoogleSignIn> signIn, std::string webClientId);

    platform::Task<std::optional<GoogleSignInUser>> SignInWithGoogleSilentlyAsync(
        platform::CancellationToken token) override;
    // The caller's token does not close the chooser; what the player picks then is dropped.
    platform::Task<std::optional<GoogleSignInUser>> SignInWithGoogleAsync(platform::CancellationToken token) override;

    const platform::googlesignin::GoogleSignInConfiguration& Configuration() const { return configuration; }

private:
    std::shared_ptr<platform::googlesignin::IGoogleSignIn> _signIn;
    platform::googlesignin::GoogleSignInConfiguration configuration;
};

}  // namespace hub
