#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/SimulatedAnswer.h"
#include "platform/sdk/googlesignin/IGoogleSignIn.h"
#include "platform/sdk/googlesignin/SimulatedGoogleAccount.h"

namespace platform::googlesignin {

// Google's sign-in, simulated over the accounts of a simulated device. The
// interactive sign-in ("SignIn") picks the chooser's account, which is then
// remembered (in a file, when one is given) for the silent sign-in
// ("SignInSilently") of this and later runs. Each answers at a later frame as its
// answer says: a failure answer's code is the GoogleSignInStatusCode it fails
// with, and code 0 gives no account without an error. A silent sign-in with
// nothing remembered fails with SignInRequired, a chooser without an account with
// Canceled, and a configuration without a web client id with DeveloperError.
// Tokens never reach the call log. Main thread only.
class SimulatedGoogleSignIn final : public IGoogleSignIn {
public:
    explicit SimulatedGoogleSignIn(std::filesystem::path storeFile = {});

    SimulatedAnswers& Answers() { return answers_; }
    std::vector<std::string> Calls() const { return answers_.Calls(); }
    // The account the chooser gives; none: the player closes it.
    void SetChooserAccount(std::optional<SimulatedGoogleAccount> account) { chooser_ = std::move(account); }
    std::optional<SimulatedGoogleAccount> RememberedAccount() const { return remembered_; }
    const std::optional<GoogleSignInConfiguration>& Configuration() const { return configuration_; }

    void SetConfiguration(GoogleSignInConfiguration configuration) override;
    Task<std::shared_ptr<const GoogleSignInAccount>> SignInSilently() override;
    Task<std::shared_ptr<const GoogleSignInAccount>> SignIn() override;
    void SignOut() override;

    static SimulatedGoogleAccount DefaultDeviceAccount();

private:
    Task<std::shared_ptr<const GoogleSignInAccount>> Answer(const std::string& operation, bool interactive);
    std::shared_ptr<const GoogleSignInAccount> SignInAs(const SimulatedGoogleAccount& account);
    void Load();
    void Save() const;

    std::filesystem::path storeFile_;
    SimulatedAnswers answers_;
    SimulatedDelivery delivery_;
    std::optional<GoogleSignInConfiguration> configuration_;
    std::optional<SimulatedGoogleAccount> chooser_ = DefaultDeviceAccount();
    std::optional<SimulatedGoogleAccount> remembered_;
};

}  // namespace platform::googlesignin
