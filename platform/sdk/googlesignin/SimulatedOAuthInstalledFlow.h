#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/SimulatedAnswer.h"
#include "platform/sdk/googlesignin/IOAuthInstalledFlow.h"
#include "platform/sdk/googlesignin/SimulatedGoogleAccount.h"

namespace platform::googlesignin {

// The installed-application flow, simulated without a browser: the user of
// `account` consents as the "Authorize" answer says (a failure answer gives no
// token, silence waits until the caller's token is cancelled) and "Refresh"
// answers likewise. Credential stores are files of `folder`, open to their owner
// only. An empty client id or secret fails as the real flow does. Main thread only.
class SimulatedOAuthInstalledFlow final : public IOAuthInstalledFlow {
public:
    SimulatedOAuthInstalledFlow(std::filesystem::path folder, SimulatedGoogleAccount account);

    SimulatedAnswers& Answers() { return answers_; }
    std::vector<std::string> Calls() const { return answers_.Calls(); }
    void SetProtectedValue(const std::string& key, std::string value) { protected_[key] = std::move(value); }
    // Whether the tokens handed out carry an id token; default yes.
    void SetIssuesIdTokens(bool issues) { issuesIdTokens_ = issues; }
    std::filesystem::path StorePath(const std::filesystem::path& store) const { return folder_ / store.filename(); }

    Task<std::optional<OAuthToken>> AuthorizeAsync(ClientSecrets secrets, std::vector<std::string> scopes,
                                                   std::string userKey, std::filesystem::path store,
                                                   CancellationToken token) override;
    Task<std::optional<OAuthToken>> RefreshTokenAsync(ClientSecrets secrets, std::vector<std::string> scopes,
                                                      std::filesystem::path store, std::string userKey,
                                                      std::string refreshToken) override;
    std::optional<std::string> ProtectedValue(const std::string& key) const override;

private:
    OAuthToken Issue(std::string refreshToken) const;
    void Keep(const std::filesystem::path& store, const std::string& userKey, const OAuthToken& token) const;

    std::filesystem::path folder_;
    SimulatedGoogleAccount account_;
    SimulatedAnswers answers_;
    SimulatedDelivery delivery_;
    std::map<std::string, std::string> protected_;
    bool issuesIdTokens_ = true;
    std::vector<std::shared_ptr<CancellationTokenRegistration>> waiting_;
};

}  // namespace platform::googlesignin
