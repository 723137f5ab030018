#pragma once

#include <optional>
#include <string>

#include "hub/accounts/AuthUser.h"
#include "platform/core/Event.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace hub {

// The single door to the player's identity.
class IAuthDirector {
public:
    virtual ~IAuthDirector() = default;

    // Raised after every completed sign-in, link or sign-out.
    virtual platform::Event<>& OnUpdateAuth() = 0;
    virtual bool IsAuthSupport() const = 0;
    virtual const AuthUser& User() const = 0;
    // The account server's access token; none before the first exchange.
    virtual std::optional<std::string> QuorvaneAuthToken() const = 0;

    // Silent Google sign-in, else a guest sign-in.
    virtual platform::Task<> InitialSignUpAsync(platform::CancellationToken token) = 0;
    virtual platform::Task<> SignInWithGoogleAsync(platform::CancellationToken token) = 0;
    virtual platform::Task<> LogoutToGuestAsync(platform::CancellationToken token) = 0;
};

}  // namespace hub
