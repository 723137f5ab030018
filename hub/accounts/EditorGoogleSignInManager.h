#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "hub/accounts/IGoogleSignInManager.h"
#include "hub/core/HubSettings.h"
#include "platform/sdk/googlesignin/IOAuthInstalledFlow.h"

namespace hub {

// The Google sign-in of development runs on the desktop: the OAuth
// installed-application flow for the desktop client (id and secret from the
// build settings), given up after 50 seconds without an answer.
class EditorGoogleSignInManager final : public IGoogleSignInManager {
public:
    static constexpr std::array<std::string_view, 3> Scopes{"openid", "email", "profile"};
    static constexpr std::string_view CredentialStore = "GoogleEditorSignInToken.json";
    static constexpr std::string_view RefreshTokenKey = "GoogleRefreshToken";
    static constexpr double TimeoutSeconds = 50.0;

    EditorGoogleSignInManager(std::shared_ptr<platform::googlesignin::IOAuthInstalledFlow> flow,
                              const HubSettings& settings);

    // From the refresh token kept for development runs; the caller's token is not used.
    platform::Task<std::optional<GoogleSignInUser>> SignInWithGoogleSilentlyAsync(
        platform::CancellationToken token) override;
    platform::Task<std::optional<GoogleSignInUser>> SignInWithGoogleAsync(platform::CancellationToken token) override;

private:
    std::shared_ptr<platform::googlesignin::IOAuthInstalledFlow> _flow;
    platform::googlesignin::ClientSecrets _secrets;
    std::string _placeholderEmail;
};

}  // namespace hub
