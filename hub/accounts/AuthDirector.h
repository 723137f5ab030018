#pragma once

#include <memory>
#include <optional>
#include <string>

#include "hub/accounts/FirebaseAuthProvider.h"
#include "hub/accounts/GoogleSignInUser.h"
#include "hub/accounts/IAuthDirector.h"
#include "hub/accounts/IGoogleSignInManager.h"
#include "hub/accounts/QuorvaneAuthDirector.h"
#include "hub/core/HubSettings.h"
#include "platform/core/IDisposable.h"
#include "platform/sdk/firebase/IFirebaseApp.h"
#include "platform/sdk/firebase/IFirebaseAuth.h"
#include "platform/sdk/googlesignin/IGoogleSignIn.h"

namespace hub {

// The single door to the player's identity: guest first, a Google sign-in linked
// to the guest where possible and exchanged for an account-server session. Made
// and held through a shared_ptr (its sign-ins keep it alive while they run).
class AuthDirector final : public IAuthDirector,
                           public platform::IDisposable,
                           public std::enable_shared_from_this<AuthDirector> {
public:
    // The collaborators made over the outside services, with the settings' web
    // client id, account server address and time-out.
    AuthDirector(std::shared_ptr<platform::firebase::IFirebaseApp> app,
                 std::shared_ptr<platform::firebase::IFirebaseAuth> auth,
                 std::shared_ptr<platform::googlesignin::IGoogleSignIn> googleSignIn, const HubSettings& settings);
    AuthDirector(std::shared_ptr<IGoogleSignInManager> googleSignIn, std::shared_ptr<FirebaseAuthProvider> authProvider,
                 std::shared_ptr<QuorvaneAuthProvider> accountServer);
    ~AuthDirector() override;
    AuthDirector(const AuthDirector&) = delete;
    AuthDirector& operator=(const AuthDirector&) = delete;

    platform::Event<>& OnUpdateAuth() override { return _onUpdateAuth; }
    bool IsAuthSupport() const override { return true; }
    const AuthUser& User() const override { return _authProvider->User(); }
    std::optional<std::string> QuorvaneAuthToken() const override;

    platform::Task<> InitialSignUpAsync(platform::CancellationToken token) override;
    platform::Task<> SignInWithGoogleAsync(platform::CancellationToken token) override;
    platform::Task<> LogoutToGuestAsync(platform::CancellationToken token) override;

    // Stops the session's token refresh.
    void Dispose() override;

private:
    using Self = std::shared_ptr<AuthDirector>;
    static platform::Task<> InitialSignUp(Self self, platform::CancellationToken token);
    static platform::Task<> InteractiveSignIn(Self self, platform::CancellationToken token);
    static platform::Task<> Logout(Self self, platform::CancellationToken token);
    static platform::Task<> ProcessGuestSignIn(Self self, platform::CancellationToken token);
    static platform::Task<> ProcessGoogleSignIn(Self self, GoogleSignInUser user, platform::CancellationToken token,
                                                bool isTryLinkFromGuest);

    std::shared_ptr<FirebaseAuthProvider> _authProvider;
    std::unique_ptr<QuorvaneAuthDirector> _quorvaneAuthDirector;
    std::shared_ptr<IGoogleSignInManager> _googleSignIn;
    platform::Event<> _onUpdateAuth;
};

}  // namespace hub
