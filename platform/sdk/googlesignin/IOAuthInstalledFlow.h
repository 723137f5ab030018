#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform::googlesignin {

// An OAuth client of the installed-application kind. The secret is a secret:
// never logged.
struct ClientSecrets {
    std::string clientId;
    std::string clientSecret;
};

// The tokens of an authorized credential; all of them secrets.
struct OAuthToken {
    std::string accessToken;
    std::string refreshToken;
    std::string idToken;
};

// An OAuth client library's installed-application flow with a file-backed
// credential store, as development runs on the desktop use it. Main thread only;
// tasks complete on the main thread.
class IOAuthInstalledFlow {
public:
    virtual ~IOAuthInstalledFlow() = default;

    // Authorizes `userKey` for `scopes` (the real flow asks in the system's browser),
    // keeping the credential in the store named `store`, open to its owner only.
    // Gives the credential's token, none when it has none; a cancelled token fails
    // the task with OperationCanceledException.
    virtual Task<std::optional<OAuthToken>> AuthorizeAsync(ClientSecrets secrets, std::vector<std::string> scopes,
                                                           std::string userKey, std::filesystem::path store,
                                                           CancellationToken token) = 0;
    // Refreshes a credential of `userKey` that holds only `refreshToken`; none when
    // the refresh was not done.
    virtual Task<std::optional<OAuthToken>> RefreshTokenAsync(ClientSecrets secrets, std::vector<std::string> scopes,
                                                              std::filesystem::path store, std::string userKey,
                                                              std::string refreshToken) = 0;
    // A value of the development machine's protected storage; none when not kept.
    virtual std::optional<std::string> ProtectedValue(const std::string& key) const = 0;
};

}  // namespace platform::googlesignin
