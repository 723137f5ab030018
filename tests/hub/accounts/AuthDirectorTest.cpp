/*
 * Drives an auth director over simulated Firebase and Google services and the development account
 * server, and checks the user record it holds, the Firebase calls it caused, the exchanges that
 * reached /auth/master and the updates it announced. Most cases call Prepare, then MakeDirector,
 * then CountEvents, in that order: the kept user has to exist before the director reads it, and
 * set-up must not be counted. The restart case leaves Prepare out and builds two directors in turn
 * over one folder. Results are compared with the baselines Prepare stored in keptId_ and sent_.
 */
#include "hub/accounts/AuthDirector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "hub/accounts/AuthSimulation.h"
#include "platform/sdk/SimulatedAnswer.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "tests/hub/accounts/SignInServices.h"

namespace {

using accountstest::SignInServicesTest;
using hub::AuthType;
using platform::SimulatedAnswer;
using platform::firebase::Credential;
using platform::firebase::SimulatedFirebaseAuth;

// The user Firebase already holds when the director is built. Google means a user signed in at
// Firebase directly, which the director has not seen happen.
enum class Start { Guest, Google, Nobody };
const char* NameOf(Start start) {
    return start == Start::Guest ? "guest" : start == Start::Google ? "Google" : "nobody";
}

class AuthDirectorTest : public SignInServicesTest {
protected:
    // No case here waits out a server that keeps silent, so an exchange may take as long
    // as a loaded machine needs instead of failing on the short time-out and being retried.
    AuthDirectorTest() : SignInServicesTest(kLoadedMachineTimeoutSeconds) {}

    // Fresh services for one case, with the kept user `start` says; `bindElsewhere`
    // binds the player's Google account to another user first; `remembered` has the
    // player chosen in the account chooser of an earlier run.
    void Prepare(Start start, bool bindElsewhere = false, bool remembered = false) {
        // Each round gets its own store names, firebase1 and google1, then firebase2 and google2,
        // so a loop inside one test does not inherit the user or the chosen account of the round
        // before.
        ++round_;
        firebase_ = std::make_shared<SimulatedFirebaseAuth>(stores_.Path() / ("firebase" + std::to_string(round_)));
        google_ = std::make_shared<platform::googlesignin::SimulatedGoogleSignIn>(
            stores_.Path() / ("google" + std::to_string(round_)));
        google_->SetChooserAccount(player_);
        // The account is chosen at the Google service alone. Firebase and the director learn
        // nothing of it, so only a silent sign-in can bring it to light.
        if (remembered) {
            google_->SetConfiguration({kWebClientId, true, true, true});
            Run(google_->SignIn());
            google_->Answers().ClearCalls();
        }
        // Signing in with the credential creates the user that owns the Google account; signing
        // out leaves that binding but no current user. A guest that later tries to link the same
        // account is then refused with CredentialAlreadyInUse.
        if (bindElsewhere) {
            Run(firebase_->SignInAndRetrieveDataWithCredentialAsync(Google()));
            firebase_->SignOut();
        }
        if (start == Start::Guest) Run(firebase_->SignInAnonymouslyAsync());
        if (start == Start::Google) Run(firebase_->SignInAndRetrieveDataWithCredentialAsync(Google()));
        keptId_ = firebase_->CurrentUser() ? firebase_->CurrentUser()->UserId() : "";
        // The baselines come last, because the sign-ins above leave Firebase calls of their own.
        // Without this, Called would find a SignInWithCredential that the set-up made.
        firebase_->Answers().ClearCalls();
        events_ = 0;
        sent_ = RequestsFor("/auth/master");
        log_->Clear();
    }
    Credential Google() const { return Credential::Google(player_.IssueIdToken(), player_.IssueAuthCode()); }
    template <typename T>
    void Run(platform::Task<T> task) {
        // Checks completion only, not success. A failed ASSERT leaves just this helper, so the
        // calling case goes on.
        ASSERT_TRUE(Finish(task));
    }
    // Compares the whole text, provider included: "LinkWithCredential(google.com)" matches,
    // "LinkWithCredential" alone would not.
    bool Called(const std::string& call) const {
        const auto calls = firebase_->Calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // The backend counts requests over the whole test, so the count at the end of Prepare is taken
    // off to get those of the current round.
    std::size_t Exchanges() const { return RequestsFor("/auth/master") - sent_; }
    // Besides the exact session token, looks for two fixed pieces of text in each line, so tokens
    // issued during the case are caught without the case having kept them.
    void ExpectNoSecretLogged(const hub::AuthDirector& director) {
        ExpectNoLogLineHolds({director.QuorvaneAuthToken().value_or("")});
        for (const auto& line : log_->Lines()) {
            EXPECT_EQ(line.find("sgid."), std::string::npos) << line;
            EXPECT_EQ(line.find("4/"), std::string::npos) << line;
        }
    }

    int round_ = 0;
    std::string keptId_;
    std::size_t sent_ = 0;
};

// Only a guest can be told from the kept user alone. Guest gives FirebaseGuest with an id, Google
// gives Unknown with an id, and Nobody gives Unknown without one.
TEST_F(AuthDirectorTest, TheRecordAtConstructionFollowsTheKeptUser) {
    for (const Start start : {Start::Guest, Start::Google, Start::Nobody}) {
        SCOPED_TRACE(NameOf(start));
        Prepare(start);
        const auto director = MakeDirector();
        EXPECT_EQ(director->User().authType, start == Start::Guest ? AuthType::FirebaseGuest : AuthType::Unknown);
        EXPECT_EQ(director->User().id.has_value(), start != Start::Nobody);
        EXPECT_EQ(director->User().firebaseUser != nullptr, start != Start::Nobody);
        EXPECT_TRUE(director->IsAuthSupport());
        EXPECT_FALSE(director->QuorvaneAuthToken());
    }
}

// How the silent Google sign-in ends: with the remembered account, without one, or with the caller
// cancelling before the answer is there.
enum class Silent { Ok, None, Cancelled };

TEST_F(AuthDirectorTest, InitialSignUpBySilentSignInAndKeptRecord) {
    for (const Silent silent : {Silent::Ok, Silent::None, Silent::Cancelled}) {
        for (const Start start : {Start::Guest, Start::Google, Start::Nobody}) {
            SCOPED_TRACE(std::string(NameOf(start)) + " / silent " + std::to_string(static_cast<int>(silent)));
            // Cancelled also gets a remembered account, so the cancellation is the only thing that
            // keeps it from ending like Ok.
            Prepare(start, false, silent != Silent::None);
            if (silent == Silent::Cancelled) google_->Answers().Push("SignInSilently", SimulatedAnswer::Success(5));
            const auto director = MakeDirector();
            CountEvents(*director);
            const auto before = director->User();
            platform::CancellationTokenSource cts;
            auto task = director->InitialSignUpAsync(cts.Token());
            // No frame has run since the call, and the delayed answer is still pending, so the
            // cancellation comes before any Google user is known.
            if (silent == Silent::Cancelled) cts.Cancel();
            Complete(task);

            switch (silent) {
                case Silent::Ok:
                    EXPECT_EQ(director->User().authType, AuthType::FirebaseGoogle);
                    EXPECT_FALSE(Called("LinkWithCredential(google.com)")) << "a silent sign-in never links";
                    EXPECT_TRUE(Called("SignInWithCredential(google.com)"));
                    EXPECT_EQ(Exchanges(), 1u);
                    EXPECT_TRUE(director->QuorvaneAuthToken());
                    EXPECT_EQ(events_, 1);
                    break;
                // Without a remembered account each start ends as a guest, even a kept Google
                // user. Only a kept guest has an id to preserve.
                case Silent::None:
                    EXPECT_EQ(director->User().authType, AuthType::FirebaseGuest);
                    EXPECT_TRUE(Called("SignInAnonymously"));
                    if (start == Start::Guest) {
                        EXPECT_EQ(director->User().id, keptId_) << "the same guest";
                    }
                    // A guest is not exchanged with the account server; only a Google sign-in is.
                    EXPECT_EQ(Exchanges(), 0u);
                    EXPECT_EQ(events_, 1);
                    EXPECT_TRUE(log_->Contains("[GoogleAuth] Sign-In Failed: "));
                    break;
                // Cancelling must not fall through to the guest sign-in: no Firebase call, no
                // update, and the record as it was at construction.
                case Silent::Cancelled:
                    EXPECT_EQ(director->User().authType, before.authType);
                    EXPECT_EQ(director->User().id, before.id);
                    EXPECT_TRUE(firebase_->Calls().empty());
                    EXPECT_EQ(Exchanges(), 0u);
                    EXPECT_EQ(events_, 0);
                    break;
            }
            ExpectNoSecretLogged(*director);
        }
    }
}

TEST_F(AuthDirectorTest, InteractiveSignInLinksOnlyAGuestAndFallsBackWhenTheLinkIsRefused) {
    for (const Start start : {Start::Guest, Start::Google, Start::Nobody}) {
        for (const bool refused : {false, true}) {
            SCOPED_TRACE(std::string(NameOf(start)) + (refused ? " / link refused" : " / link ok"));
            Prepare(start, refused);
            const auto director = MakeDirector();
            CountEvents(*director);
            Complete(director->SignInWithGoogleAsync({}));

            // Guest with a good link expects the link call alone; guest with a refused link
            // expects link and sign-in; the other two starts expect the sign-in alone. All of them
            // end in one exchange and one update, so the fallback must not announce twice.
            const bool tried = start == Start::Guest;
            EXPECT_EQ(Called("LinkWithCredential(google.com)"), tried);
            EXPECT_EQ(Called("SignInWithCredential(google.com)"), !tried || refused);
            EXPECT_EQ(director->User().authType, AuthType::FirebaseGoogle);
            if (tried && !refused) {
                EXPECT_EQ(director->User().id, keptId_) << "the guest became the Google user";
            }
            if (tried && refused) {
                EXPECT_NE(director->User().id, keptId_) << "the other user took the guest's place";
                EXPECT_TRUE(log_->Contains("Firebase AccLink error. Type=FirebaseAccountLinkException; "
                                           "Code=CredentialAlreadyInUse; "));
            }
            EXPECT_EQ(Exchanges(), 1u);
            EXPECT_TRUE(director->QuorvaneAuthToken());
            EXPECT_EQ(events_, 1);
            ExpectNoSecretLogged(*director);
        }
    }
}

TEST_F(AuthDirectorTest, AnInteractiveSignInThatGivesNothingChangesNothing) {
    Prepare(Start::Guest);
    // No account in the chooser stands for a player who picks nothing. The guest has to stay,
    // without a link attempt reaching the record.
    google_->SetChooserAccount(std::nullopt);
    const auto director = MakeDirector();
    CountEvents(*director);
    Complete(director->SignInWithGoogleAsync({}));
    EXPECT_EQ(director->User().authType, AuthType::FirebaseGuest);
    EXPECT_EQ(director->User().id, keptId_);
    EXPECT_EQ(events_, 0);
    EXPECT_EQ(Exchanges(), 0u);
}

// The Firebase sign-in and the exchange succeed or fail apart: the record turns to Google and is
// announced once, while the session token stays absent.
TEST_F(AuthDirectorTest, AnAccountServerThatCannotBeReachedLeavesTheFirebaseSignIn) {
    Prepare(Start::Guest);
    backend_->Stop();
    const auto director = MakeDirector();
    CountEvents(*director);
    Complete(director->SignInWithGoogleAsync({}));
    EXPECT_EQ(director->User().authType, AuthType::FirebaseGoogle);
    EXPECT_FALSE(director->QuorvaneAuthToken());
    EXPECT_EQ(events_, 1);
}

TEST_F(AuthDirectorTest, LogoutEmptiesTheRecordAtOnceAndAnnouncesTheGuestOnce) {
    Prepare(Start::Nobody);
    const auto director = MakeDirector();
    Complete(director->SignInWithGoogleAsync({}));
    const auto token = director->QuorvaneAuthToken();
    // Counting starts after the first sign-in, so the one update expected below belongs to the
    // logout.
    CountEvents(*director);
    auto logout = director->LogoutToGuestAsync({});
    // Checked before a frame runs: the record is emptied inside the call itself, while the update
    // waits until the new guest is there.
    EXPECT_EQ(director->User().authType, AuthType::Unknown);
    EXPECT_FALSE(director->User().id);
    EXPECT_EQ(events_, 0);
    Complete(logout);
    EXPECT_EQ(director->User().authType, AuthType::FirebaseGuest);
    EXPECT_EQ(events_, 1);
    EXPECT_EQ(director->QuorvaneAuthToken(), token);
}

TEST_F(AuthDirectorTest, TheSignedInUserSurvivesARestartOfTheProcess) {
    const std::string folder = (stores_.Path() / "persistent").string();
    std::filesystem::create_directories(folder);
    hub::HubSettings settings;
    settings.SetAccountServerUrl(backend_->Address());
    settings.SetGoogleWebClientId(kWebClientId);
    std::optional<std::string> signedIn;
    {
        // The inner block destroys the first director before another opens the same folder, as the
        // end of a process would. The id is copied out because it has to outlive that director.
        const auto director = hub::AuthSimulation::MakeAuthDirector(settings, folder);
        Complete(director->InitialSignUpAsync({}));
        EXPECT_EQ(director->User().authType, AuthType::FirebaseGuest);
        Complete(director->SignInWithGoogleAsync({}));
        EXPECT_EQ(director->User().authType, AuthType::FirebaseGoogle);
        signedIn = director->User().id;
    }
    const auto restarted = hub::AuthSimulation::MakeAuthDirector(settings, folder);
    EXPECT_EQ(restarted->User().id, signedIn);
    EXPECT_EQ(restarted->User().authType, AuthType::Unknown) << "Google only from a sign-in of this run";
    EXPECT_FALSE(restarted->QuorvaneAuthToken()) << "no session is kept";
    // Both runs use the same backend, so the first run's exchange is already in this count and
    // exactly one more is expected.
    const std::size_t before = RequestsFor("/auth/master");
    Complete(restarted->InitialSignUpAsync({}));
    EXPECT_EQ(restarted->User().id, signedIn);
    EXPECT_EQ(restarted->User().authType, AuthType::FirebaseGoogle);
    EXPECT_EQ(RequestsFor("/auth/master"), before + 1) << "each boot exchanges again";
    EXPECT_TRUE(restarted->QuorvaneAuthToken());
}

}  // namespace
