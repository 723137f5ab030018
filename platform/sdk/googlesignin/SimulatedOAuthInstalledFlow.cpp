#include "platform/sdk/googlesignin/SimulatedOAuthInstalledFlow.h"

#include <cstdint>
#include <exception>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/Exception.h"
#include "platform/core/File.h"
#include "platform/core/Guid.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace platform::googlesignin {

namespace {

std::string RandomPart() {
    std::string guid = NewGuid();
    std::erase(guid, '-');
    return guid;
}

void CheckClient(const ClientSecrets& secrets) {
    if (secrets.clientId.empty() || secrets.clientSecret.empty())
        throw InvalidOperationException("invalid_client: the OAuth client was not found.");
}

}  // namespace

SimulatedOAuthInstalledFlow::SimulatedOAuthInstalledFlow(std::filesystem::path folder, SimulatedGoogleAccount account)
    : folder_(std::move(folder)), account_(std::move(account)) {}

Task<std::optional<OAuthToken>> SimulatedOAuthInstalledFlow::AuthorizeAsync(ClientSecrets secrets,
                                                                            std::vector<std::string> scopes,
                                                                            std::string userKey,
                                                                            std::filesystem::path store,
                                                                            CancellationToken token) {
    CheckClient(secrets);
    const SimulatedAnswer answer = answers_.Next("Authorize", std::to_string(scopes.size()) + " scopes");
    TaskCompletionSource<std::optional<OAuthToken>> completion;
    if (token.IsCancellationRequested()) {
        completion.SetException(std::make_exception_ptr(OperationCanceledException()));
        return completion.GetTask();
    }
    // Kept here as well, so that a consent that never comes still ends with the token.
    auto registration = std::make_shared<CancellationTokenRegistration>(token.Register(
        [completion] { completion.TrySetException(std::make_exception_ptr(OperationCanceledException())); }));
    waiting_.push_back(registration);
    delivery_.After(answer, [this, answer, completion, registration, store, userKey] {
        registration->Dispose();
        std::erase(waiting_, registration);
        if (!answer.Succeeds()) {
            completion.TrySetResult(std::nullopt);
            return;
        }
        try {
            const OAuthToken issued = Issue(RandomPart());
            Keep(store, userKey, issued);
            completion.TrySetResult(issued);
        } catch (...) {
            completion.TrySetException(std::current_exception());
        }
    });
    return completion.GetTask();
}

Task<std::optional<OAuthToken>> SimulatedOAuthInstalledFlow::RefreshTokenAsync(ClientSecrets secrets,
                                                                               std::vector<std::string>,
                                                                               std::filesystem::path store,
                                                                               std::string userKey,
                                                                               std::string refreshToken) {
    CheckClient(secrets);
    const SimulatedAnswer answer = answers_.Next("Refresh");
    TaskCompletionSource<std::optional<OAuthToken>> completion;
    delivery_.After(answer, [this, answer, completion, store, userKey, refreshToken] {
        if (!answer.Succeeds()) {
            completion.TrySetResult(std::nullopt);
            return;
        }
        try {
            const OAuthToken issued = Issue(refreshToken);
            Keep(store, userKey, issued);
            completion.TrySetResult(issued);
        } catch (...) {
            completion.TrySetException(std::current_exception());
        }
    });
    return completion.GetTask();
}

std::optional<std::string> SimulatedOAuthInstalledFlow::ProtectedValue(const std::string& key) const {
    const auto found = protected_.find(key);
    if (found == protected_.end()) return std::nullopt;
    return found->second;
}

OAuthToken SimulatedOAuthInstalledFlow::Issue(std::string refreshToken) const {
    return {"ya29." + RandomPart(), std::move(refreshToken), issuesIdTokens_ ? account_.IssueIdToken() : std::string()};
}

void SimulatedOAuthInstalledFlow::Keep(const std::filesystem::path& store, const std::string& userKey,
                                       const OAuthToken& token) const {
    const nlohmann::json credential = {
        {userKey,
         {{"access_token", token.accessToken}, {"refresh_token", token.refreshToken}, {"id_token", token.idToken}}}};
    const std::string text = credential.dump(2);
    File::WriteAllBytesPrivately(StorePath(store), {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace platform::googlesignin
