#include "hub/accounts/QuorvaneAuthDirector.h"

#include <exception>

#include <fmt/format.h>

#include "hub/accounts/IAuthDirector.h"
#include "hub/core/TasksExtensions.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Exception.h"
#include "platform/core/TypeName.h"
#include "platform/engine/EngineLog.h"
#include "platform/tasks/FrameAwaiters.h"

namespace hub {

namespace {

void Write(platform::LogType type, const std::string& text) { platform::EngineLogger::Default().Log(type, text); }

// The loop touches no member of its owner: a stopped loop only logs and ends.
platform::Task<> RefreshLoop(std::shared_ptr<QuorvaneAuthProvider> provider, IAuthDirector* authDirector,
                             platform::CancellationToken token, platform::CancellationToken logoutToken) {
    while (!token.IsCancellationRequested()) {
        try {
            co_await platform::Delay(QuorvaneAuthDirector::RefreshIntervalSeconds, platform::DelayType::DeltaTime,
                                     token);
            if (token.IsCancellationRequested()) break;
            const AuthResult result = co_await provider->RefreshTokenAsync(token);
            if (token.IsCancellationRequested()) break;
            switch (result) {
                case AuthResult::Success:
                    Write(platform::LogType::Log, "[QuorvaneAUTH] Access token refresh complete!");
                    break;
                case AuthResult::Expired:
                    Write(platform::LogType::Warning, "[QuorvaneAUTH] Refresh token expired!");
                    co_await authDirector->LogoutToGuestAsync(logoutToken);
                    co_return;
                case AuthResult::NotConfirm: {
                    const AuthResult retried = co_await provider->RefreshTokenAsync(token);
                    if (retried == AuthResult::Success) {
                        Write(platform::LogType::Error,
                              "[QuorvaneAUTH] Error refresh token: " + platform::ToString(retried));
                    } else if (!token.IsCancellationRequested()) {
                        co_await authDirector->LogoutToGuestAsync(logoutToken);
                    }
                    break;
                }
                case AuthResult::Failed:
                case AuthResult::Unknown:
                    Write(platform::LogType::Error, "[QuorvaneAUTH] Error update token: " + platform::ToString(result));
                    break;
            }
        } catch (const platform::OperationCanceledException& error) {
            Write(platform::LogType::Log, std::string("[QuorvaneAUTH] Task Cancel: ") + error.what());
        } catch (const std::exception& error) {
            Write(platform::LogType::Error, fmt::format("[QuorvaneAUTH] Exception update token: {}; {}: {}",
                                                        error.what(), platform::TypeNameOf(error), error.what()));
        }
    }
}

}  // namespace

platform::Task<> QuorvaneAuthDirector::Exchange(QuorvaneAuthDirector* self, std::shared_ptr<bool> alive,
                                                std::shared_ptr<QuorvaneAuthProvider> provider,
                                                std::optional<std::string> idToken,
                                                std::optional<std::string> accessToken,
                                                platform::CancellationToken token) {
    const AuthResult result = co_await provider->SignInWithGoogleAsync(std::move(idToken), std::move(accessToken), token);
    // A director disposed meanwhile starts no loop that nothing would stop.
    if (!*alive || result != AuthResult::Success || token.IsCancellationRequested() ||
        self->_lifetime.IsCancellationRequested())
        co_return;
    self->StopActiveRefreshing();
    self->_cts.emplace();
    self->TokenRefreshLoopAsync(self->_cts->Token()).Forget();
}

QuorvaneAuthDirector::QuorvaneAuthDirector(IAuthDirector& authDirector,
                                           std::shared_ptr<QuorvaneAuthProvider> authProvider)
    : _authDirector(authDirector), _authProvider(std::move(authProvider)) {}

QuorvaneAuthDirector::~QuorvaneAuthDirector() {
    *_alive = false;
    Dispose();
}

platform::Task<> QuorvaneAuthDirector::SignInWithGoogleAsync(std::optional<std::string> googleIdToken,
                                                             std::optional<std::string> googleAccessToken,
                                                             platform::CancellationToken token) {
    return Exchange(this, _alive, _authProvider, std::move(googleIdToken), std::move(googleAccessToken),
                    std::move(token));
}

platform::Task<> QuorvaneAuthDirector::TokenRefreshLoopAsync(platform::CancellationToken token) {
    return RefreshLoop(_authProvider, &_authDirector, std::move(token), _lifetime.Token());
}

void QuorvaneAuthDirector::StopActiveRefreshing() { TasksExtensions::SafeCancelAndDispose(_cts); }

void QuorvaneAuthDirector::Dispose() {
    StopActiveRefreshing();
    if (!_lifetime.IsCancellationRequested()) _lifetime.Cancel();
}

}  // namespace hub
