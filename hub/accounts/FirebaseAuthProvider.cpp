#include "hub/accounts/FirebaseAuthProvider.h"

#include <exception>

#include "hub/accounts/QuorvaneLinkGoogleWithIncorrectUser.h"
#include "platform/core/TypeName.h"
#include "platform/engine/EngineLog.h"
#include "platform/sdk/firebase/AuthError.h"
#include "platform/sdk/firebase/FirebaseException.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace hub {

namespace {

using State = FirebaseAuthProvider::State;
namespace firebase = platform::firebase;

void Write(platform::LogType type, const std::string& text) { platform::EngineLogger::Default().Log(type, text); }

void SetType(AuthUser& user, AuthType type) { user.authType = type; }

firebase::Credential GoogleCredential(const std::optional<std::string>& idToken,
                                      const std::optional<std::string>& accessToken) {
    return firebase::Credential::Google(idToken.value_or(""), accessToken.value_or(""));
}

AuthUser Typed(std::shared_ptr<firebase::IFirebaseUser> user, AuthType type) {
    return FirebaseAuthProvider::CreateDefaultUserByFirebaseUser<AuthUser>(
        std::move(user), [type](AuthUser& record) { SetType(record, type); });
}

std::string LinkFailureText(const std::exception& error) {
    const std::string type = platform::TypeNameOf(error);
    if (const auto* link = dynamic_cast<const firebase::FirebaseAccountLinkException*>(&error))
        return fmt::format("Firebase AccLink error. Type={}; Code={}; Message={}", type,
                           platform::ToString(static_cast<firebase::AuthError>(link->ErrorCode())), link->Message());
    if (const auto* plain = dynamic_cast<const firebase::FirebaseException*>(&error)) {
        if (plain->ErrorCode() == static_cast<int>(firebase::AuthError::CredentialAlreadyInUse))
            return fmt::format("Firebase error. Type={}; Code={}; Message={}", type,
                               platform::ToString(static_cast<firebase::AuthError>(plain->ErrorCode())),
                               plain->Message());
        return fmt::format("Firebase General error. Type={}; Code={}; Message={}", type, plain->ErrorCode(),
                           plain->Message());
    }
    return "Link Anonymous with Google Failed: Type=" + type + "; Message=" + error.what();
}

platform::Task<> GuestSignIn(std::shared_ptr<State> state, platform::CancellationToken token) {
    co_await FirebaseAuthProvider::HasDependenciesAsync(state->_app);
    try {
        auto user = co_await state->_auth->SignInAnonymouslyAsync();
        if (!token.IsCancellationRequested()) state->User = Typed(std::move(user), AuthType::FirebaseGuest);
    } catch (const std::exception& error) {
        Write(platform::LogType::Error, std::string("FirebaseGuest Sign-In Failed: ") + error.what());
    }
}

platform::Task<> GoogleSignIn(std::shared_ptr<State> state, firebase::Credential credential,
                              platform::CancellationToken token) {
    co_await FirebaseAuthProvider::HasDependenciesAsync(state->_app);
    try {
        auto user = co_await state->_auth->SignInAndRetrieveDataWithCredentialAsync(std::move(credential));
        if (!token.IsCancellationRequested()) {
            state->User = Typed(user, AuthType::FirebaseGoogle);
            Write(platform::LogType::Log, fmt::format("User signed in successfully: {} ({})",
                                                      user ? user->DisplayName() : "", user ? user->UserId() : ""));
        }
    } catch (const std::exception& error) {
        Write(platform::LogType::Error, std::string("FirebaseGoogle Sign-In Failed: ") + error.what());
    }
}

platform::Task<bool> Link(std::shared_ptr<State> state, firebase::Credential credential,
                          platform::CancellationToken token) {
    bool linked = false;
    try {
        auto user = co_await state->_auth->LinkWithCredentialAsync(state->User.firebaseUser, std::move(credential));
        if (!token.IsCancellationRequested()) {
            state->User = Typed(std::move(user), AuthType::FirebaseGoogle);
            Write(platform::LogType::Log, "Successfully linked Google to anonymous user.");
            linked = true;
        }
    } catch (const std::exception& error) {
        Write(platform::LogType::Error, LinkFailureText(error));
    }
    co_return linked;
}

platform::Task<bool> Dependencies(std::shared_ptr<firebase::IFirebaseApp> app) {
    const firebase::DependencyStatus status = co_await app->CheckAndFixDependenciesAsync();
    if (status != firebase::DependencyStatus::Available)
        Write(platform::LogType::Warning, "Firebase dependency error: " + platform::ToString(status));
    co_return status == firebase::DependencyStatus::Available;
}

}  // namespace

FirebaseAuthProvider::FirebaseAuthProvider(std::shared_ptr<firebase::IFirebaseApp> app,
                                           std::shared_ptr<firebase::IFirebaseAuth> auth)
    : state_(std::make_shared<State>(State{std::move(app), std::move(auth), {}})) {
    state_->User = CreateDefaultUserByFirebaseUser<AuthUser>(state_->_auth->CurrentUser());
}

platform::Task<> FirebaseAuthProvider::SignInAsGuestAsync(platform::CancellationToken token) {
    return GuestSignIn(state_, std::move(token));
}

platform::Task<> FirebaseAuthProvider::SignInWithGoogleAsync(std::optional<std::string> googleIdToken,
                                                             std::optional<std::string> googleAccessToken,
                                                             platform::CancellationToken token) {
    return GoogleSignIn(state_, GoogleCredential(googleIdToken, googleAccessToken), std::move(token));
}

platform::Task<bool> FirebaseAuthProvider::LinkGuestWithGoogleAsync(std::optional<std::string> googleIdToken,
                                                                    std::optional<std::string> googleAccessToken,
                                                                    platform::CancellationToken token) {
    const AuthUser& user = state_->User;
    if (user.authType != AuthType::FirebaseGuest || !user.firebaseUser) {
        // A record always exists here; the message keeps its three parts.
        const std::string message = fmt::format("IsSignedIn={}; type={}; firebaseIsNull={}", platform::BoolText(true),
                                                platform::ToString(user.authType),
                                                platform::BoolText(user.firebaseUser == nullptr));
        platform::TaskCompletionSource<bool> failed;
        failed.SetException(std::make_exception_ptr(QuorvaneLinkGoogleWithIncorrectUser(message)));
        return failed.GetTask();
    }
    return Link(state_, GoogleCredential(googleIdToken, googleAccessToken), std::move(token));
}

void FirebaseAuthProvider::Logout() {
    state_->_auth->SignOut();
    state_->User = CreateDefaultUserByFirebaseUser<AuthUser>(state_->_auth->CurrentUser());
}

platform::Task<bool> FirebaseAuthProvider::HasDependenciesAsync(std::shared_ptr<firebase::IFirebaseApp> app) {
    return Dependencies(std::move(app));
}

}  // namespace hub
