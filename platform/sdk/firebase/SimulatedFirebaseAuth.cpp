/*
 * Simulates the sign-in service with accounts held in a map by user id and mirrored to a JSON
 * file. Each asynchronous operation takes its answer at the call, and Answer() runs the work or
 * the failure at delivery, turning exceptions into a failed task. Operations that change accounts
 * end in SignInAs, which sets the current user and saves, so accounts must be in the map before it
 * is called. The constructor reads the file back, which is how a sign-in lasts from one run to the
 * next.
 */
#include "platform/sdk/firebase/SimulatedFirebaseAuth.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Exception.h"
#include "platform/core/File.h"
#include "platform/core/Guid.h"
#include "platform/engine/EngineLog.h"
#include "platform/sdk/firebase/AuthError.h"
#include "platform/sdk/firebase/FirebaseException.h"
#include "platform/sdk/googlesignin/SimulatedGoogleAccount.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace platform::firebase {

namespace {

using UserTask = Task<std::shared_ptr<IFirebaseUser>>;

// Holds its own copy of the account, so a user handed out before a link still reports itself as it
// was.
class SimulatedFirebaseUser final : public IFirebaseUser {
public:
    explicit SimulatedFirebaseUser(SimulatedFirebaseAuth::Account account) : account_(std::move(account)) {}
    std::string UserId() const override { return account_.userId; }
    bool IsAnonymous() const override { return account_.anonymous; }
    bool IsEmailVerified() const override { return account_.emailVerified; }
    std::string DisplayName() const override { return account_.displayName; }

private:
    SimulatedFirebaseAuth::Account account_;
};

constexpr std::string_view kMalformedCredential = "The supplied auth credential is malformed or has expired.";

// Returns the exception instead of throwing it, so the throw stays visible at the call and the
// compiler sees that the path ends there.
FirebaseException Failure(AuthError code, std::string_view message) {
    return FirebaseException(static_cast<int>(code), std::string(message));
}

// The keys must match those in FromJson. Renaming one makes existing stores unreadable, and Load
// then starts without accounts.
nlohmann::json ToJson(const SimulatedFirebaseAuth::Account& account) {
    return {{"userId", account.userId},           {"anonymous", account.anonymous},
            {"googleUserId", account.googleUserId}, {"email", account.email},
            {"displayName", account.displayName}, {"emailVerified", account.emailVerified}};
}

// A missing key or a wrong type throws, so a half-filled account is not returned; Load catches the
// exception.
SimulatedFirebaseAuth::Account FromJson(const nlohmann::json& json) {
    SimulatedFirebaseAuth::Account account;
    account.userId = json.at("userId").get<std::string>();
    account.anonymous = json.at("anonymous").get<bool>();
    account.googleUserId = json.at("googleUserId").get<std::string>();
    account.email = json.at("email").get<std::string>();
    account.displayName = json.at("displayName").get<std::string>();
    account.emailVerified = json.at("emailVerified").get<bool>();
    return account;
}

// Answers a call at the frame its answer says: the operation's work, or its failure.
UserTask Answer(SimulatedDelivery& delivery, const SimulatedAnswer& answer,
                std::function<std::shared_ptr<IFirebaseUser>()> work,
                std::function<void(const SimulatedAnswer&)> fail) {
    TaskCompletionSource<std::shared_ptr<IFirebaseUser>> completion;
    // Everything is captured by value because the delivery outlives this call.
    delivery.After(answer, [answer, completion, work = std::move(work), fail = std::move(fail)] {
        try {
            // fail has to throw. If it returned, the work would run as though the answer had
            // succeeded.
            if (!answer.Succeeds()) fail(answer);
            completion.TrySetResult(work());
        } catch (...) {
            // Keeps the exception's real type, so the task's consumer can still tell
            // FirebaseAccountLinkException from its base.
            completion.TrySetException(std::current_exception());
        }
    });
    return completion.GetTask();
}

[[noreturn]] void FailPlainly(const SimulatedAnswer& answer) { throw FirebaseException(answer.code, answer.message); }

}  // namespace

// An empty path keeps accounts in memory only, since both Load and Save return at once.
SimulatedFirebaseAuth::SimulatedFirebaseAuth(std::filesystem::path storeFile) : storeFile_(std::move(storeFile)) {
    Load();
}

std::vector<SimulatedFirebaseAuth::Account> SimulatedFirebaseAuth::Accounts() const {
    std::vector<Account> accounts;
    for (const auto& [id, account] : accounts_) accounts.push_back(account);
    return accounts;
}

std::shared_ptr<IFirebaseUser> SimulatedFirebaseAuth::CurrentUser() const {
    // Null means nobody is signed in; an id without an account gives null as well.
    if (!currentUserId_) return nullptr;
    const auto found = accounts_.find(*currentUserId_);
    return found != accounts_.end() ? std::make_shared<SimulatedFirebaseUser>(found->second) : nullptr;
}

// The current user is looked up at delivery, not at the call. Of two overlapping calls, the first
// creates the guest and the second returns that same guest. If a Google user is current, a new
// guest takes its place and the Google account stays in the map.
UserTask SimulatedFirebaseAuth::SignInAnonymouslyAsync() {
    return Answer(
        delivery_, answers_.Next("SignInAnonymously"),
        [this] {
            // A guest already signed in stays the same guest.
            const auto current = CurrentUser();
            if (current && current->IsAnonymous()) return current;
            Account guest;
            guest.userId = NewGuid();
            // Done before the id becomes the map key, so key and userId stay equal.
            std::erase(guest.userId, '-');
            accounts_[guest.userId] = guest;
            return SignInAs(guest.userId);
        },
        FailPlainly);
}

// Logs the provider alone, as the tokens are secrets, and copies the credential for the later
// delivery.
UserTask SimulatedFirebaseAuth::SignInAndRetrieveDataWithCredentialAsync(Credential credential) {
    return Answer(
        delivery_, answers_.Next("SignInWithCredential", credential.provider),
        [this, credential] { return SignInWithGoogle(credential); }, FailPlainly);
}

UserTask SimulatedFirebaseAuth::LinkWithCredentialAsync(std::shared_ptr<IFirebaseUser> user, Credential credential) {
    // Thrown to the caller directly, not through the task, and before an answer is used up.
    if (!user) throw ArgumentNullException("user");
    // Passes on the id, not the user object, so Link works on the stored account instead of an
    // older snapshot. Scripted failures go through ThrowLinkFailure and so take the configured
    // exception type.
    return Answer(
        delivery_, answers_.Next("LinkWithCredential", credential.provider),
        [this, userId = user->UserId(), credential] { return Link(userId, credential); },
        [this](const SimulatedAnswer& answer) { ThrowLinkFailure(answer.code, answer.message); });
}

// Accounts stay stored. A Google user finds the same account at the next sign-in, while a guest
// gets a new one.
void SimulatedFirebaseAuth::SignOut() {
    answers_.Record("SignOut");
    currentUserId_.reset();
    Save();
}

// Expects the account to be in the map already; otherwise the result is null.
std::shared_ptr<IFirebaseUser> SimulatedFirebaseAuth::SignInAs(const std::string& userId) {
    currentUserId_ = userId;
    Save();
    return CurrentUser();
}

std::shared_ptr<IFirebaseUser> SimulatedFirebaseAuth::SignInWithGoogle(const Credential& credential) {
    const auto google = googlesignin::SimulatedGoogleAccount::FromIdToken(credential.idToken);
    if (credential.provider != "google.com" || !google) throw Failure(AuthError::InvalidCredential, kMalformedCredential);
    // Accounts are keyed by user id, so finding one by its Google user takes a walk through the
    // map.
    const auto bound = std::find_if(accounts_.begin(), accounts_.end(), [&google](const auto& entry) {
        return entry.second.googleUserId == google->userId;
    });
    // The bound account is used as stored; email and display name are not updated from the token.
    if (bound != accounts_.end()) return SignInAs(bound->first);
    Account account;
    account.userId = NewGuid();
    std::erase(account.userId, '-');
    account.anonymous = false;
    account.googleUserId = google->userId;
    account.email = google->email;
    account.displayName = google->displayName;
    account.emailVerified = true;
    accounts_[account.userId] = account;
    return SignInAs(account.userId);
}

// Turns an existing account into a Google account under its old user id. The checks all come
// before the first write, so a refused link leaves the account unchanged. Their order decides the
// error: with A bound to g1 and guest B, linking B to g1 gives code 10, and linking A to g1 again
// gives 15.
std::shared_ptr<IFirebaseUser> SimulatedFirebaseAuth::Link(const std::string& userId, const Credential& credential) {
    const auto google = googlesignin::SimulatedGoogleAccount::FromIdToken(credential.idToken);
    if (credential.provider != "google.com" || !google)
        ThrowLinkFailure(static_cast<int>(AuthError::InvalidCredential), std::string(kMalformedCredential));
    const auto found = accounts_.find(userId);
    // Thrown directly, so linkFailureKind_ has no effect on this error.
    if (found == accounts_.end()) throw Failure(AuthError::UserNotFound, "There is no user record corresponding to this identifier.");
    if (!found->second.googleUserId.empty())
        ThrowLinkFailure(static_cast<int>(AuthError::ProviderAlreadyLinked), "User has already been linked to the given provider.");
    for (const auto& [id, account] : accounts_)
        if (account.googleUserId == google->userId)
            ThrowLinkFailure(static_cast<int>(AuthError::CredentialAlreadyInUse),
                             "This credential is already associated with a different user account.");
    // A reference into the map, so the writes below change the stored account that SignInAs then
    // saves.
    Account& linked = found->second;
    linked.anonymous = false;
    linked.googleUserId = google->userId;
    linked.email = google->email;
    linked.displayName = google->displayName;
    linked.emailVerified = true;
    // The linked user becomes the current one, even if another was signed in.
    return SignInAs(userId);
}

// Throws on every path, and Link relies on that: it uses the Google account right after the check
// without a branch of its own. The kind chooses the exception type; with Foreign the exception is
// built from the message alone, without the code.
void SimulatedFirebaseAuth::ThrowLinkFailure(int code, const std::string& message) const {
    switch (linkFailureKind_) {
        case LinkFailureKind::AccountLink: throw FirebaseAccountLinkException(code, message);
        case LinkFailureKind::Plain: throw FirebaseException(code, message);
        case LinkFailureKind::Foreign: break;
    }
    throw InvalidOperationException(message);
}

void SimulatedFirebaseAuth::Load() {
    // A store that does not exist yet is a normal first run and gives no warning.
    if (storeFile_.empty() || !File::Exists(storeFile_)) return;
    try {
        const auto bytes = File::ReadAllBytes(storeFile_);
        const auto json = nlohmann::json::parse(bytes.begin(), bytes.end());
        // Filled aside and moved into the members after the whole file has been read, so an error
        // halfway leaves no partial set of accounts.
        std::map<std::string, Account> accounts;
        for (const auto& entry : json.at("accounts")) {
            Account account = FromJson(entry);
            // If two entries share a user id, the later one wins.
            accounts[account.userId] = std::move(account);
        }
        std::optional<std::string> current;
        // Save writes null when nobody is signed in, which leaves current empty here.
        if (json.at("currentUserId").is_string()) current = json.at("currentUserId").get<std::string>();
        // Drops an id that has no account, so the current user always refers to a loaded one.
        if (current && !accounts.contains(*current)) current.reset();
        accounts_ = std::move(accounts);
        currentUserId_ = std::move(current);
    } catch (const std::exception& error) {
        EngineLogger::Default().Log(LogType::Warning, "Simulated sign-in service: unreadable store " +
                                                          storeFile_.string() + ": " + error.what());
    }
}

// Rewrites the whole store each time, accounts in order of user id.
void SimulatedFirebaseAuth::Save() const {
    if (storeFile_.empty()) return;
    nlohmann::json accounts = nlohmann::json::array();
    for (const auto& [id, account] : accounts_) accounts.push_back(ToJson(account));
    // Both branches are wrapped as json because the conditional needs one common type; the empty
    // one is written as null.
    const nlohmann::json json = {{"currentUserId", currentUserId_ ? nlohmann::json(*currentUserId_) : nlohmann::json()},
                                 {"accounts", accounts}};
    const std::string text = json.dump(2);
    try {
        File::WriteAllBytesPrivately(storeFile_, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    } catch (const std::exception& error) {
        // A failed write is only logged: the sign-in still succeeds for this run but is not there
        // in the next.
        EngineLogger::Default().Log(LogType::Warning, "Simulated sign-in service: store not written " +
                                                          storeFile_.string() + ": " + error.what());
    }
}

}  // namespace platform::firebase
