#include "hub/accounts/AuthDirector.h"

#include <fmt/format.h>

#include "framework/remotelog/LogRemote.h"
#include "hub/accounts/AndroidGoogleSignInManager.h"
#include "platform/core/DotNetText.h"
#include "platform/core/EnumNames.h"
#include "platform/tasks/WhenAll.h"

namespace hub {

namespace {

// The record for the development log sink: never a token.
std::string Describe(const AuthUser& user) {
    const auto& firebaseUser = user.firebaseUser;
    return fmt::format("id={}; authType={}; ", user.id.value_or(""), platform::ToString(user.authType)) +
           fmt::format("isAnon={}; ", firebaseUser ? platform::BoolText(firebaseUser->IsAnonymous()) : "") +
           fmt::format("isEmVer={}", firebaseUser ? platform::BoolText(firebaseUser->IsEmailVerified()) : "");
}

}  // namespace

AuthDirector::AuthDirector(std::shared_ptr<platform::firebase::IFirebaseApp> app,
                           std::shared_ptr<platform::firebase::IFirebaseAuth> auth,
                           std::shared_ptr<platform::googlesignin::IGoogleSignIn> googleSignIn,
                           const HubSettings& settings)
    : AuthDirector(std::make_shared<AndroidGoogleSignInManager>(std::move(googleSignIn), settings.GoogleWebClientId()),
                   std::make_shared<FirebaseAuthProvider>(std::move(app), std::move(auth)),
                   std::make_shared<QuorvaneAuthProvider>(settings)) {}

AuthDirector::AuthDirector(std::shared_ptr<IGoogleSignInManager> googleSignIn,
                           std::shared_ptr<FirebaseAuthProvider> authProvider,
                           std::shared_ptr<QuorvaneAuthProvider> accountServer)
    : _authProvider(std::move(authProvider)),
      _quorvaneAuthDirector(std::make_unique<QuorvaneAuthDirector>(*this, std::move(accountServer))),
      _googleSignIn(std::move(googleSignIn)) {}

AuthDirector::~AuthDirector() { Dispose(); }

std::optional<std::string> AuthDirector::QuorvaneAuthToken() const {
    return _quorvaneAuthDirector->AuthProvider()->AccessToken();
}

platform::Task<> AuthDirector::InitialSignUpAsync(platform::CancellationToken token) {
    return InitialSignUp(shared_from_this(), std::move(token));
}

platform::Task<> AuthDirector::SignInWithGoogleAsync(platform::CancellationToken token) {
    return InteractiveSignIn(shared_from_this(), std::move(token));
}

platform::Task<> AuthDirector::LogoutToGuestAsync(platform::CancellationToken token) {
    return Logout(shared_from_this(), std::move(token));
}

void AuthDirector::Dispose() { _quorvaneAuthDirector->Dispose(); }

platform::Task<> AuthDirector::InitialSignUp(Self self, platform::CancellationToken token) {
    const auto user = co_await self->_googleSignIn->SignInWithGoogleSilentlyAsync(token);
    if (token.IsCancellationRequested()) co_return;
    if (user)
        co_await ProcessGoogleSignIn(self, *user, token, false);
    else
        co_await ProcessGuestSignIn(self, token);
}

platform::Task<> AuthDirector::InteractiveSignIn(Self self, platform::CancellationToken token) {
    const auto user = co_await self->_googleSignIn->SignInWithGoogleAsync(token);
    if (user && !token.IsCancellationRequested()) co_await ProcessGoogleSignIn(self, *user, token, true);
}

platform::Task<> AuthDirector::Logout(Self self, platform::CancellationToken token) {
    self->_authProvider->Logout();
    self->_quorvaneAuthDirector->StopActiveRefreshing();
    co_await ProcessGuestSignIn(self, token);
}

platform::Task<> AuthDirector::ProcessGuestSignIn(Self self, platform::CancellationToken token) {
    co_await self->_authProvider->SignInAsGuestAsync(token);
    self->_onUpdateAuth.Raise();
}

platform::Task<> AuthDirector::ProcessGoogleSignIn(Self self, GoogleSignInUser user, platform::CancellationToken token,
                                                   bool isTryLinkFromGuest) {
    const auto idToken = user.IdToken;
    const auto authCode = user.AuthCode;
    framework::LogRemote::Info("OLD O_GOOGLE: " + Describe(self->_authProvider->User()));
    framework::LogRemote::Info("OLD I_GOOGLE: userId=" + user.UserId.value_or("") + "; email=" + user.Email.value_or(""));

    platform::Task<> firebasePart;
    if (isTryLinkFromGuest && self->_authProvider->User().authType == AuthType::FirebaseGuest) {
        const bool linked = co_await self->_authProvider->LinkGuestWithGoogleAsync(idToken, authCode, token);
        if (!linked) firebasePart = self->_authProvider->SignInWithGoogleAsync(idToken, authCode, token);
    } else {
        firebasePart = self->_authProvider->SignInWithGoogleAsync(idToken, authCode, token);
    }
    auto sessionPart = self->_quorvaneAuthDirector->SignInWithGoogleAsync(idToken, authCode, token);
    co_await platform::WhenAll(firebasePart, sessionPart);

    if (token.IsCancellationRequested()) co_return;
    framework::LogRemote::Info("NEW GOOGLE: " + Describe(self->_authProvider->User()));
    self->_onUpdateAuth.Raise();
}

}  // namespace hub
