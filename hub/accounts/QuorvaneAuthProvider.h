#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "hub/accounts/AuthResult.h"
#include "hub/accounts/TokenContainer.h"
#include "hub/accounts/UserInfo.h"
#include "hub/core/HubSettings.h"
#include "hub/server/IServerProvider.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace hub {

// The client of the hub's account server: exchanges a Google id token for the
// server's token pair, refreshes the pair, reads the profile and pings. The pair
// lives in memory only and never reaches a log.
class QuorvaneAuthProvider {
public:
    static constexpr int AttemptRequestCount = 3;

    explicit QuorvaneAuthProvider(std::shared_ptr<IServerProvider> server);
    // Over the settings' account server address and time-out.
    explicit QuorvaneAuthProvider(const HubSettings& settings);

    // Only the id token reaches the server. A transport failure (refused,
    // unreachable) counts as no answer.
    platform::Task<AuthResult> SignInWithGoogleAsync(std::optional<std::string> googleIdToken,
                                                     std::optional<std::string> googleAccessToken,
                                                     platform::CancellationToken token);
    platform::Task<AuthResult> RefreshTokenAsync(platform::CancellationToken token);
    platform::Task<std::optional<UserInfo>> GetUserInfoAsync(platform::CancellationToken token);
    // The ping's message; none when cancelled, "" for no answer or another status.
    platform::Task<std::optional<std::string>> Ping(platform::CancellationToken token);

    std::optional<std::string> AccessToken() const;

    // What the running requests share with the client, which may go before they end.
    struct State {
        std::shared_ptr<IServerProvider> _server;
        TokenContainer _tokenContainer;
    };

private:
    std::shared_ptr<State> state_;
};

}  // namespace hub
