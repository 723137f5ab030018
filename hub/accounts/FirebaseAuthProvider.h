#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "hub/accounts/AuthUser.h"
#include "platform/core/DotNetText.h"
#include "platform/core/EnumNames.h"
#include "platform/sdk/firebase/IFirebaseApp.h"
#include "platform/sdk/firebase/IFirebaseAuth.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace hub {

// The hub's adapter to the sign-in service: it holds the current player record
// and signs in as a guest, with Google, links the guest with Google and signs out.
// Failures are logged and leave the record as it was; only a link asked for a
// record that is no guest fails.
class FirebaseAuthProvider {
public:
    FirebaseAuthProvider(std::shared_ptr<platform::firebase::IFirebaseApp> app,
                         std::shared_ptr<platform::firebase::IFirebaseAuth> auth);

    const AuthUser& User() const { return state_->User; }
    void SetUser(AuthUser user) { state_->User = std::move(user); }

    platform::Task<> SignInAsGuestAsync(platform::CancellationToken token);
    platform::Task<> SignInWithGoogleAsync(std::optional<std::string> googleIdToken,
                                           std::optional<std::string> googleAccessToken,
                                           platform::CancellationToken token);
    // QuorvaneLinkGoogleWithIncorrectUser (from the task) unless the record is a guest
    // with an account.
    platform::Task<bool> LinkGuestWithGoogleAsync(std::optional<std::string> googleIdToken,
                                                  std::optional<std::string> googleAccessToken,
                                                  platform::CancellationToken token);
    void Logout();

    template <typename T = AuthUser>
    static T CreateDefaultUserByFirebaseUser(std::shared_ptr<platform::firebase::IFirebaseUser> firebaseUser,
                                             std::function<void(T&)> initialData = {}) {
        T user;
        if (firebaseUser) user.id = firebaseUser->UserId();
        user.authType = firebaseUser && firebaseUser->IsAnonymous() ? AuthType::FirebaseGuest : AuthType::Unknown;
        user.firebaseUser = firebaseUser;
        if (initialData) initialData(user);
        const auto flag = [&firebaseUser](bool value) {
            return firebaseUser ? platform::BoolText(value) : std::string();
        };
        framework::Log::Marked(
            "Auth",
            fmt::format("User: id={} auth={}; firebaseIsNull={}; isAnon={}; isEmailVerified={} ", user.id.value_or(""),
                        platform::ToString(user.authType), platform::BoolText(firebaseUser == nullptr),
                        flag(firebaseUser && firebaseUser->IsAnonymous()),
                        flag(firebaseUser && firebaseUser->IsEmailVerified())),
            framework::Log::Color::Coral, nullptr, platform::LogType::Log);
        return user;
    }

    static platform::Task<bool> HasDependenciesAsync(std::shared_ptr<platform::firebase::IFirebaseApp> app);

    // What the running sign-ins share with the provider, which may go before they end.
    struct State {
        std::shared_ptr<platform::firebase::IFirebaseApp> _app;
        std::shared_ptr<platform::firebase::IFirebaseAuth> _auth;
        AuthUser User;
    };

private:
    std::shared_ptr<State> state_;
};

}  // namespace hub
