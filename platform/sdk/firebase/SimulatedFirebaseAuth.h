#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/SimulatedAnswer.h"
#include "platform/sdk/firebase/IFirebaseAuth.h"

namespace platform::firebase {

// The sign-in service, simulated. Its accounts and current user live in a file
// (when one is given), so the signed-in user outlives the process as on a phone.
// Operations "SignInAnonymously", "SignInWithCredential" and "LinkWithCredential"
// answer at a later frame as their answers say; a failure answer fails with its
// code and message. Google credentials are the simulated sign-in's id tokens: a
// Google account stays bound to the one user that first signed in or linked with
// it. Credentials never reach the call log. Main thread only.
class SimulatedFirebaseAuth final : public IFirebaseAuth {
public:
    // The kind of error a failed link raises: the account-link error, the plain
    // error, or (for a failure answer only) an error that is not the library's.
    enum class LinkFailureKind : std::uint8_t { AccountLink, Plain, Foreign };

    // An account of the service, as the store keeps it.
    struct Account {
        std::string userId;
        bool anonymous = true;
        std::string googleUserId;
        std::string email;
        std::string displayName;
        bool emailVerified = false;
    };

    // `storeFile` empty: nothing is kept beyond the object. An unreadable store
    // starts empty, with a warning.
    explicit SimulatedFirebaseAuth(std::filesystem::path storeFile = {});

    SimulatedAnswers& Answers() { return answers_; }
    std::vector<std::string> Calls() const { return answers_.Calls(); }
    void SetLinkFailureKind(LinkFailureKind kind) { linkFailureKind_ = kind; }
    std::vector<Account> Accounts() const;

    std::shared_ptr<IFirebaseUser> CurrentUser() const override;
    Task<std::shared_ptr<IFirebaseUser>> SignInAnonymouslyAsync() override;
    Task<std::shared_ptr<IFirebaseUser>> SignInAndRetrieveDataWithCredentialAsync(Credential credential) override;
    Task<std::shared_ptr<IFirebaseUser>> LinkWithCredentialAsync(std::shared_ptr<IFirebaseUser> user,
                                                                Credential credential) override;
    void SignOut() override;

private:
    void Load();
    void Save() const;
    std::shared_ptr<IFirebaseUser> SignInAs(const std::string& userId);
    std::shared_ptr<IFirebaseUser> SignInWithGoogle(const Credential& credential);
    std::shared_ptr<IFirebaseUser> Link(const std::string& userId, const Credential& credential);
    [[noreturn]] void ThrowLinkFailure(int code, const std::string& message) const;

    std::filesystem::path storeFile_;
    SimulatedAnswers answers_;
    SimulatedDelivery delivery_;
    LinkFailureKind linkFailureKind_ = LinkFailureKind::AccountLink;
    std::map<std::string, Account> accounts_;
    std::optional<std::string> currentUserId_;
};

}  // namespace platform::firebase
