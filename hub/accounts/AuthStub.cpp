#include "hub/accounts/AuthStub.h"

namespace hub {

AuthStub::AuthStub() { _user.id = std::string(); }

platform::Task<> AuthStub::InitialSignUpAsync(platform::CancellationToken) {
    return platform::Task<>::CompletedTask();
}

platform::Task<> AuthStub::SignInWithGoogleAsync(platform::CancellationToken) {
    return platform::Task<>::CompletedTask();
}

platform::Task<> AuthStub::LogoutToGuestAsync(platform::CancellationToken) {
    return platform::Task<>::CompletedTask();
}

}  // namespace hub
