#include "hub/accounts/EditorGoogleSignInManager.h"

#include <exception>
#include <vector>

#include "platform/engine/EngineLog.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace hub {

namespace {

namespace gsi = platform::googlesignin;

void Error(const std::string& text) { platform::EngineLogger::Default().Log(platform::LogType::Error, text); }

std::vector<std::string> ScopeList() {
    return {EditorGoogleSignInManager::Scopes.begin(), EditorGoogleSignInManager::Scopes.end()};
}

GoogleSignInUser UserOf(const gsi::OAuthToken& token, const std::string& placeholderEmail) {
    return GoogleSignInUser{token.idToken, token.accessToken, placeholderEmail, std::string("EditorUser"),
                            std::nullopt};
}

platform::Task<std::optional<GoogleSignInUser>> Authorize(std::shared_ptr<gsi::IOAuthInstalledFlow> flow,
                                                          gsi::ClientSecrets secrets, std::string placeholderEmail,
                                                          platform::CancellationToken token) {
    platform::CancellationTokenSource timeout;
    timeout.CancelAfter(EditorGoogleSignInManager::TimeoutSeconds);
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource(token, timeout.Token());
    std::optional<GoogleSignInUser> user;
    try {
        const auto credential = co_await flow->AuthorizeAsync(secrets, ScopeList(), "user",
                                                              std::string(EditorGoogleSignInManager::CredentialStore),
                                                              linked.Token());
        if (!linked.IsCancellationRequested() && credential) {
            if (credential->idToken.empty())
                Error("Editor Google Sign-In failed: ID Token is null");
            else
                user = UserOf(*credential, placeholderEmail);
        }
    } catch (const platform::OperationCanceledException&) {
    } catch (const std::exception& error) {
        Error(std::string("Editor Google Sign-In Failed: ") + error.what());
    }
    linked.Dispose();
    timeout.Dispose();
    co_return user;
}

platform::Task<std::optional<GoogleSignInUser>> Refresh(std::shared_ptr<gsi::IOAuthInstalledFlow> flow,
                                                        gsi::ClientSecrets secrets, std::string placeholderEmail) {
    const auto refreshToken = flow->ProtectedValue(std::string(EditorGoogleSignInManager::RefreshTokenKey));
    if (!refreshToken || refreshToken->empty()) co_return std::nullopt;
    std::optional<GoogleSignInUser> user;
    try {
        const auto refreshed = co_await flow->RefreshTokenAsync(
            secrets, ScopeList(), std::string(EditorGoogleSignInManager::CredentialStore), "user", *refreshToken);
        if (refreshed && refreshed->idToken.empty())
            Error("Editor Google Sign-In failed: ID Token is null");
        else if (refreshed)
            user = UserOf(*refreshed, placeholderEmail);
    } catch (const std::exception& error) {
        Error(std::string("Ошибка при обновлении токена: ") + error.what());
    }
    co_return user;
}

}  // namespace

EditorGoogleSignInManager::EditorGoogleSignInManager(std::shared_ptr<gsi::IOAuthInstalledFlow> flow,
                                                     const HubSettings& settings)
    : _flow(std::move(flow)),
      _secrets{settings.GoogleWebClientId(), settings.GoogleDesktopClientSecret()},
      _placeholderEmail(settings.GoogleDesktopPlaceholderEmail()) {}

platform::Task<std::optional<GoogleSignInUser>> EditorGoogleSignInManager::SignInWithGoogleSilentlyAsync(
    platform::CancellationToken) {
    return Refresh(_flow, _secrets, _placeholderEmail);
}

platform::Task<std::optional<GoogleSignInUser>> EditorGoogleSignInManager::SignInWithGoogleAsync(
    platform::CancellationToken token) {
    return Authorize(_flow, _secrets, _placeholderEmail, std::move(token));
}

}  // namespace hub
