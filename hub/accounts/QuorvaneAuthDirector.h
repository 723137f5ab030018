#pragma once

#include <memory>
#include <optional>
#include <string>

#include "hub/accounts/QuorvaneAuthProvider.h"
#include "platform/core/IDisposable.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

namespace hub {

class IAuthDirector;

// The session with the hub's account server: the exchange of the Google id token
// and, after a successful one, a loop that refreshes the token pair every 360 s of
// game time and logs the player out to a guest when the session cannot go on.
class QuorvaneAuthDirector final : public platform::IDisposable {
public:
    static constexpr int RefreshIntervalSeconds = 360;

    // `authDirector` owns this session and outlives it.
    QuorvaneAuthDirector(IAuthDirector& authDirector, std::shared_ptr<QuorvaneAuthProvider> authProvider);
    ~QuorvaneAuthDirector() override;
    QuorvaneAuthDirector(const QuorvaneAuthDirector&) = delete;
    QuorvaneAuthDirector& operator=(const QuorvaneAuthDirector&) = delete;

    // Only the id token reaches the server. A success replaces any running loop.
    platform::Task<> SignInWithGoogleAsync(std::optional<std::string> googleIdToken,
                                           std::optional<std::string> googleAccessToken,
                                           platform::CancellationToken token);
    platform::Task<> TokenRefreshLoopAsync(platform::CancellationToken token);
    void StopActiveRefreshing();
    // Stops the loop and any logout it started.
    void Dispose() override;

    const std::shared_ptr<QuorvaneAuthProvider>& AuthProvider() const { return _authProvider; }

private:
    // `alive` tells whether `self` still exists when the exchange answers.
    static platform::Task<> Exchange(QuorvaneAuthDirector* self, std::shared_ptr<bool> alive,
                                     std::shared_ptr<QuorvaneAuthProvider> provider,
                                     std::optional<std::string> idToken, std::optional<std::string> accessToken,
                                     platform::CancellationToken token);

    IAuthDirector& _authDirector;
    std::shared_ptr<QuorvaneAuthProvider> _authProvider;
    std::optional<platform::CancellationTokenSource> _cts;
    // The loop's logouts: a logout stops the loop, and must not cancel itself with it.
    platform::CancellationTokenSource _lifetime;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace hub
