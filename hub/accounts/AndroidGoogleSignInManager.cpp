#include "hub/accounts/AndroidGoogleSignInManager.h"

#include <exception>

#include "platform/engine/EngineLog.h"

namespace hub {

namespace {

namespace gsi = platform::googlesignin;
using Account = std::shared_ptr<const gsi::GoogleSignInAccount>;

void Error(const std::string& text) { platform::EngineLogger::Default().Log(platform::LogType::Error, text); }

platform::Task<std::optional<GoogleSignInUser>> SignIn(std::shared_ptr<gsi::IGoogleSignIn> signIn,
                                                       gsi::GoogleSignInConfiguration configuration, bool silently,
                                                       platform::CancellationToken token) {
    std::optional<GoogleSignInUser> user;
    try {
        signIn->SetConfiguration(configuration);
        Account account;
        if (silently)
            account = co_await signIn->SignInSilently();
        else
            account = co_await signIn->SignIn();
        if (token.IsCancellationRequested()) co_return std::nullopt;
        if (!account) {
            Error("[GoogleAuth] Sign-In failed: user is null");
            co_return std::nullopt;
        }
        user = GoogleSignInUser{account->idToken, account->authCode, account->email, account->displayName,
                                account->userId};
    } catch (const std::exception& error) {
        Error(std::string("[GoogleAuth] Sign-In Failed: ") + error.what());
    }
    co_return user;
}

}  // namespace

AndroidGoogleSignInManager::AndroidGoogleSignInManager(std::shared_ptr<gsi::IGoogleSignIn> signIn,
                                                       std::string webClientId)
    : _signIn(std::move(signIn)) {
    configuration.webClientId = std::move(webClientId);
    configuration.requestEmail = true;
    configuration.requestIdToken = true;
    configuration.requestAuthCode = true;
}

platform::Task<std::optional<GoogleSignInUser>> AndroidGoogleSignInManager::SignInWithGoogleSilentlyAsync(
    platform::CancellationToken token) {
    return SignIn(_signIn, configuration, true, std::move(token));
}

platform::Task<std::optional<GoogleSignInUser>> AndroidGoogleSignInManager::SignInWithGoogleAsync(
    platform::CancellationToken token) {
    return SignIn(_signIn, configuration, false, std::move(token));
}

}  // namespace hub
