#pragma once

#include "hub/accounts/IAuthDirector.h"

namespace hub {

// The sign-in of the reduced composition: nobody signs in, nothing changes.
class AuthStub final : public IAuthDirector {
public:
    AuthStub();

    platform::Event<>& OnUpdateAuth() override { return _onUpdateAuth; }
    bool IsAuthSupport() const override { return false; }
    const AuthUser& User() const override { return _user; }
    std::optional<std::string> QuorvaneAuthToken() const override { return std::string(); }

    platform::Task<> InitialSignUpAsync(platform::CancellationToken token) override;
    platform::Task<> SignInWithGoogleAsync(platform::CancellationToken token) override;
    platform::Task<> LogoutToGuestAsync(platform::CancellationToken token) override;

    void UpdateAuthInvoker() { _onUpdateAuth.Raise(); }

private:
    platform::Event<> _onUpdateAuth;
    AuthUser _user;
};

}  // namespace hub
