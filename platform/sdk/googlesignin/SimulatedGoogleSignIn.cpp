#include "platform/sdk/googlesignin/SimulatedGoogleSignIn.h"

#include <cstdint>
#include <exception>

#include <nlohmann/json.hpp>

#include "platform/core/File.h"
#include "platform/engine/EngineLog.h"
#include "platform/sdk/googlesignin/GoogleSignInException.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace platform::googlesignin {

SimulatedGoogleSignIn::SimulatedGoogleSignIn(std::filesystem::path storeFile) : storeFile_(std::move(storeFile)) {
    Load();
}

SimulatedGoogleAccount SimulatedGoogleSignIn::DefaultDeviceAccount() {
    return {"100000000000000000001", "player@example.com", "Player"};
}

void SimulatedGoogleSignIn::SetConfiguration(GoogleSignInConfiguration configuration) {
    answers_.Record("SetConfiguration");
    configuration_ = std::move(configuration);
}

Task<std::shared_ptr<const GoogleSignInAccount>> SimulatedGoogleSignIn::SignInSilently() {
    return Answer("SignInSilently", false);
}

Task<std::shared_ptr<const GoogleSignInAccount>> SimulatedGoogleSignIn::SignIn() { return Answer("SignIn", true); }

void SimulatedGoogleSignIn::SignOut() {
    answers_.Record("SignOut");
    remembered_.reset();
    Save();
}

Task<std::shared_ptr<const GoogleSignInAccount>> SimulatedGoogleSignIn::Answer(const std::string& operation,
                                                                               bool interactive) {
    const SimulatedAnswer answer = answers_.Next(operation);
    TaskCompletionSource<std::shared_ptr<const GoogleSignInAccount>> completion;
    delivery_.After(answer, [this, answer, interactive, completion] {
        try {
            if (!answer.Succeeds()) {
                if (answer.code == 0) {
                    completion.TrySetResult(nullptr);
                    return;
                }
                throw GoogleSignInException(static_cast<GoogleSignInStatusCode>(answer.code), answer.message);
            }
            if (!configuration_ || configuration_->webClientId.empty())
                throw GoogleSignInException(GoogleSignInStatusCode::DeveloperError, "No web client id is configured.");
            const auto& account = interactive ? chooser_ : remembered_;
            if (!account)
                throw interactive ? GoogleSignInException(GoogleSignInStatusCode::Canceled, "The chooser was closed.")
                                  : GoogleSignInException(GoogleSignInStatusCode::SignInRequired,
                                                          "No account was chosen before.");
            completion.TrySetResult(SignInAs(*account));
        } catch (...) {
            completion.TrySetException(std::current_exception());
        }
    });
    return completion.GetTask();
}

std::shared_ptr<const GoogleSignInAccount> SimulatedGoogleSignIn::SignInAs(const SimulatedGoogleAccount& account) {
    remembered_ = account;
    Save();
    auto signedIn = std::make_shared<GoogleSignInAccount>();
    signedIn->userId = account.userId;
    if (configuration_->requestEmail) signedIn->email = account.email;
    if (configuration_->requestProfile) signedIn->displayName = account.displayName;
    if (configuration_->requestIdToken) signedIn->idToken = account.IssueIdToken();
    if (configuration_->requestAuthCode) signedIn->authCode = account.IssueAuthCode();
    return signedIn;
}

void SimulatedGoogleSignIn::Load() {
    if (storeFile_.empty() || !File::Exists(storeFile_)) return;
    try {
        const auto bytes = File::ReadAllBytes(storeFile_);
        const auto json = nlohmann::json::parse(bytes.begin(), bytes.end());
        const auto& account = json.at("rememberedAccount");
        if (account.is_null()) return;
        remembered_ = SimulatedGoogleAccount{account.at("userId").get<std::string>(),
                                             account.at("email").get<std::string>(),
                                             account.at("displayName").get<std::string>()};
    } catch (const std::exception& error) {
        EngineLogger::Default().Log(LogType::Warning, "Simulated Google sign-in: unreadable store " +
                                                          storeFile_.string() + ": " + error.what());
    }
}

void SimulatedGoogleSignIn::Save() const {
    if (storeFile_.empty()) return;
    nlohmann::json account;
    if (remembered_)
        account = {{"userId", remembered_->userId},
                   {"email", remembered_->email},
                   {"displayName", remembered_->displayName}};
    const std::string text = nlohmann::json{{"rememberedAccount", account}}.dump(2);
    try {
        File::WriteAllBytesPrivately(storeFile_, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    } catch (const std::exception& error) {
        EngineLogger::Default().Log(LogType::Warning, "Simulated Google sign-in: store not written " +
                                                          storeFile_.string() + ": " + error.what());
    }
}

}  // namespace platform::googlesignin
