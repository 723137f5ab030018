/*
 * Tests the Android Google sign-in manager over a simulated Google service, and the stub that
 * signs nobody in. The service keeps the chosen account in a file, which is how a silent sign-in
 * can succeed in a later run. The manager reports each failure as an empty user, with a log line
 * when the service failed and none when the caller cancelled. Await checks in each case that the
 * task did not fault.
 */
#include "hub/accounts/AndroidGoogleSignInManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "hub/accounts/GoogleSignInStub.h"
#include "platform/engine/FrameDriver.h"
#include "platform/sdk/SimulatedAnswer.h"
#include "platform/sdk/googlesignin/GoogleSignInException.h"
#include "platform/sdk/googlesignin/SimulatedGoogleAccount.h"
#include "platform/sdk/googlesignin/SimulatedGoogleSignIn.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using platform::SimulatedAnswer;
using platform::googlesignin::GoogleSignInStatusCode;
using platform::googlesignin::SimulatedGoogleAccount;
using platform::googlesignin::SimulatedGoogleSignIn;
using UserTask = platform::Task<std::optional<hub::GoogleSignInUser>>;

class GoogleSignInManagerTest : public ::testing::Test {
protected:
    // Drives frames until the task ends, 100 at most, and treats a faulted task as a test failure,
    // since callers are meant to see none instead.
    std::optional<hub::GoogleSignInUser> Await(UserTask task) {
        EXPECT_TRUE(frames_.RunUntil([&task] { return task.IsCompleted(); }, 100));
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << "a manager never fails";
        return task.Result();
    }

    platform::FrameDriver frames_;
    testsupport::ScopedLogCapture log_;
    testsupport::TempDir dir_;
    // The file in dir_ holds the remembered account; a second service opened on the same path
    // stands for the next run of the app.
    std::shared_ptr<SimulatedGoogleSignIn> google_ = std::make_shared<SimulatedGoogleSignIn>(dir_.Path() / "g.json");
    hub::AndroidGoogleSignInManager manager_{google_, "web-client"};
};

TEST_F(GoogleSignInManagerTest, TheInteractiveSignInGivesTheAccountWithItsTokensAndIsRememberedAcrossRuns) {
    const SimulatedGoogleAccount account{"g-7", "seven@example.com", "Seven"};
    google_->SetChooserAccount(account);
    const auto user = Await(manager_.SignInWithGoogleAsync({}));
    ASSERT_TRUE(user);
    EXPECT_EQ(user->UserId, "g-7");
    EXPECT_EQ(user->Email, "seven@example.com");
    EXPECT_EQ(user->DisplayName, "Seven");
    EXPECT_EQ(SimulatedGoogleAccount::FromIdToken(user->IdToken.value_or("")), account);
    EXPECT_FALSE(user->AuthCode.value_or("").empty());
    // The service starts without a configuration here, so what is found was set by the manager:
    // its client id, and requests for email, id token and auth code.
    ASSERT_TRUE(google_->Configuration());
    EXPECT_EQ(google_->Configuration()->webClientId, "web-client");
    EXPECT_TRUE(google_->Configuration()->requestEmail && google_->Configuration()->requestIdToken &&
                google_->Configuration()->requestAuthCode);

    // A new service and a new manager share nothing with the first pair but the file, so the
    // account found silently must have been read from it.
    const auto restarted = std::make_shared<SimulatedGoogleSignIn>(dir_.Path() / "g.json");
    hub::AndroidGoogleSignInManager again(restarted, "web-client");
    const auto silent = Await(again.SignInWithGoogleSilentlyAsync({}));
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->UserId, "g-7");
    EXPECT_NE(silent->IdToken, user->IdToken) << "a fresh token";
}

TEST_F(GoogleSignInManagerTest, EveryFailedSilentSignInGivesNoneWithExactlyOneErrorLine) {
    struct Case {
        const char* name;
        // Empty means nothing is pushed and the service answers for itself, which with no account
        // chosen before is a failure.
        std::optional<SimulatedAnswer> answer;
        const char* line;
    };
    const Case cases[] = {
        {"nothing chosen before", std::nullopt, "[GoogleAuth] Sign-In Failed: No account was chosen before."},
        {"no account", SimulatedAnswer::Failure(0, ""), "[GoogleAuth] Sign-In failed: user is null"},
        {"network", SimulatedAnswer::Failure(static_cast<int>(GoogleSignInStatusCode::NetworkError), "offline"),
         "[GoogleAuth] Sign-In Failed: offline"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The check below wants exactly one line for each case, so lines of earlier rounds have to
        // go first.
        log_->Clear();
        if (testCase.answer) google_->Answers().Push("SignInSilently", *testCase.answer);
        EXPECT_FALSE(Await(manager_.SignInWithGoogleSilentlyAsync({})));
        EXPECT_EQ(log_->Lines().size(), 1u);
        EXPECT_TRUE(log_->Contains(testCase.line));
    }
}

TEST_F(GoogleSignInManagerTest, ACancelledCallerDropsWhatThePlayerPicksLaterWithoutALine) {
    // The delayed answer leaves the chooser open while the case steps two frames and cancels.
    google_->Answers().Push("SignIn", SimulatedAnswer::Success(10));
    platform::CancellationTokenSource cts;
    auto task = manager_.SignInWithGoogleAsync(cts.Token());
    frames_.Step(2);
    cts.Cancel();
    // Cancelling does not end the task early. It completes once the chooser answers, and then
    // gives none although an account was picked.
    EXPECT_FALSE(task.IsCompleted()) << "the chooser stays open";
    EXPECT_FALSE(Await(task));
    EXPECT_TRUE(google_->RememberedAccount()) << "the player did pick";
    EXPECT_TRUE(log_->Lines().empty());
}

TEST_F(GoogleSignInManagerTest, AClosedChooserOrAMissingClientIdGivesNone) {
    google_->SetChooserAccount(std::nullopt);
    EXPECT_FALSE(Await(manager_.SignInWithGoogleAsync({})));
    EXPECT_TRUE(log_->Contains("[GoogleAuth] Sign-In Failed: "));
    // An account can be picked again, so the empty client id is the only reason left for the next
    // sign-in to fail.
    google_->SetChooserAccount(SimulatedGoogleSignIn::DefaultDeviceAccount());
    hub::AndroidGoogleSignInManager unconfigured(google_, "");
    EXPECT_FALSE(Await(unconfigured.SignInWithGoogleAsync({})));
    EXPECT_FALSE(google_->RememberedAccount());
}

TEST(GoogleSignInStubTest, NobodySignsIn) {
    hub::GoogleSignInStub stub;
    auto silent = stub.SignInWithGoogleSilentlyAsync({});
    auto interactive = stub.SignInWithGoogleAsync({});
    // No frame driver exists here: both tasks have to be complete when they are returned.
    ASSERT_TRUE(silent.IsCompleted() && interactive.IsCompleted());
    EXPECT_FALSE(silent.Result());
    EXPECT_FALSE(interactive.Result());
}

}  // namespace
