#pragma once

#include "hub/accounts/IAuthDirector.h"

namespace hub {

// The sign-in of the reduced composition: nobody signs in, nothing changes.
class AuthStub final : public IAuthDirector {
public:
    AuthStub();

    platform::Event<>& OnUpdateAuth() override { return onUpdateAuth_; }
    bool IsAuthSupport() const override { return false; }
    const AuthUser& User() const override { return _user; }
    std::optional<std::string> QuorvaneAuthToken() const override { return std::string(); }

    platform::Task<> InitialSignUpAsync(platform::CancellationToken token) override;
    platform::Task<> SignInWithGoogleAsync(platform::CancellationToken token) override;
    platform::Task<> LogoutToGuestAsync(platform::CancellationToken token) override;

    void UpdateAuthInvoker() { onUpdateAuth_.Raise(); }

private:
    platform::Event<> onUpdateAuth_;
    AuthUser _user;
};

}  // namespace hub
