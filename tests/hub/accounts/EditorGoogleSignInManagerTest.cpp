/*
 * Runs the editor's Google sign-in manager over a simulated installed-app OAuth flow and checks
 * the user it returns, the credential it stores and the lines it logs. Frames move only when a
 * case steps or advances them, which makes time-outs and cancellations exact. Failures come back
 * as an empty user rather than a faulted task, and Await enforces that in every case. Some
 * failures log a line and others stay silent, so the cases check the log as well as the result.
 */
#include "hub/accounts/EditorGoogleSignInManager.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <optional>

#include "platform/engine/FrameDriver.h"
#include "platform/sdk/SimulatedAnswer.h"
#include "platform/sdk/googlesignin/SimulatedGoogleAccount.h"
#include "platform/sdk/googlesignin/SimulatedOAuthInstalledFlow.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using platform::SimulatedAnswer;
using platform::googlesignin::SimulatedGoogleAccount;
using platform::googlesignin::SimulatedOAuthInstalledFlow;
using UserTask = platform::Task<std::optional<hub::GoogleSignInUser>>;

const SimulatedGoogleAccount kDeveloper{"g-dev", "dev@example.com", "Dev"};

// An empty secret gives a client the flow rejects as invalid_client; the cases use that for an
// unconfigured editor.
hub::HubSettings Settings(std::string secret = "desktop-secret") {
    hub::HubSettings settings;
    settings.SetGoogleWebClientId("client-id");
    settings.SetGoogleDesktopClientSecret(std::move(secret));
    settings.SetGoogleDesktopPlaceholderEmail("editor@example.com");
    return settings;
}

class EditorGoogleSignInManagerTest : public ::testing::Test {
protected:
    // Gives up after 100 frames. A task that did not succeed fails the test and yields none, so
    // Result is not read from a faulted task.
    std::optional<hub::GoogleSignInUser> Await(UserTask task) {
        EXPECT_TRUE(frames_.RunUntil([&task] { return task.IsCompleted(); }, 100));
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << "a manager never fails";
        return task.IsCompletedSuccessfully() ? task.Result() : std::nullopt;
    }

    platform::FrameDriver frames_;
    testsupport::ScopedLogCapture log_;
    testsupport::TempDir dir_;
    // Members are built in the order declared: the flow needs the folder of dir_, and manager_
    // needs the flow.
    std::shared_ptr<SimulatedOAuthInstalledFlow> flow_ = std::make_shared<SimulatedOAuthInstalledFlow>(dir_.Path(), kDeveloper);
    hub::EditorGoogleSignInManager manager_{flow_, Settings()};
};

TEST_F(EditorGoogleSignInManagerTest, TheInteractiveFlowGivesTheUserAndKeepsItsCredentialPrivately) {
    const auto user = Await(manager_.SignInWithGoogleAsync({}));
    ASSERT_TRUE(user);
    EXPECT_EQ(SimulatedGoogleAccount::FromIdToken(user->IdToken.value_or("")), kDeveloper);
    EXPECT_TRUE(user->AuthCode.value_or("").starts_with("ya29."));
    EXPECT_EQ(user->Email, "editor@example.com");
    EXPECT_EQ(user->DisplayName, "EditorUser");
    EXPECT_FALSE(user->UserId);
    struct stat info {};
    ASSERT_EQ(stat(flow_->StorePath("GoogleEditorSignInToken.json").c_str(), &info), 0);
    // Masking with 0777 leaves the permission bits; 0600 lets only the owner read and write the
    // stored credential.
    EXPECT_EQ(info.st_mode & 0777, 0600);
    EXPECT_TRUE(log_->Lines().empty());
}

TEST_F(EditorGoogleSignInManagerTest, TheInteractiveFlowGivesUpAfterFiftySecondsOrWhenTheCallerCancels) {
    // Set as the default answer rather than pushed once, so the second sign-in below goes
    // unanswered too.
    flow_->Answers().SetDefault("Authorize", SimulatedAnswer::Silence());
    auto task = manager_.SignInWithGoogleAsync({});
    // Stops one second short of the limit, then goes one second past it, so both sides of the
    // limit are checked.
    frames_.Advance(hub::EditorGoogleSignInManager::TimeoutSeconds - 1);
    EXPECT_FALSE(task.IsCompleted());
    frames_.Advance(2);
    EXPECT_FALSE(Await(task));

    platform::CancellationTokenSource cts;
    auto cancelled = manager_.SignInWithGoogleAsync(cts.Token());
    frames_.Step(3);
    cts.Cancel();
    EXPECT_FALSE(Await(cancelled));
    EXPECT_TRUE(log_->Lines().empty());
}

TEST_F(EditorGoogleSignInManagerTest, AnAnswerWithoutIdTokenOrABadClientGivesNoneWithAnErrorLine) {
    flow_->SetIssuesIdTokens(false);
    EXPECT_FALSE(Await(manager_.SignInWithGoogleAsync({})));
    EXPECT_TRUE(log_->Contains("Editor Google Sign-In failed: ID Token is null"));
    // Shares the flow that issues no id tokens, yet the client error is what gets logged: the bad
    // secret is rejected first.
    hub::EditorGoogleSignInManager unconfigured(flow_, Settings(""));
    EXPECT_FALSE(Await(unconfigured.SignInWithGoogleAsync({})));
    EXPECT_TRUE(log_->Contains("Editor Google Sign-In Failed: invalid_client"));
    for (const auto& line : log_->Lines()) EXPECT_EQ(line.find("desktop-secret"), std::string::npos) << line;
}

TEST_F(EditorGoogleSignInManagerTest, TheSilentSignInRefreshesTheKeptRefreshToken) {
    // Without a stored refresh token the manager returns none before it calls the flow at all.
    EXPECT_FALSE(Await(manager_.SignInWithGoogleSilentlyAsync({})));
    EXPECT_TRUE(flow_->Calls().empty()) << "no refresh token kept";

    flow_->SetProtectedValue("GoogleRefreshToken", "1//kept");
    const auto user = Await(manager_.SignInWithGoogleSilentlyAsync({}));
    ASSERT_TRUE(user);
    EXPECT_EQ(user->DisplayName, "EditorUser");

    // A refresh that merely fails is silent, unlike a missing id token or a rejected client, which
    // each log a line. The stored refresh token survives it, since the next call gets as far as
    // the id token check.
    flow_->Answers().Push("Refresh", SimulatedAnswer::Failure(1, "not done"));
    EXPECT_FALSE(Await(manager_.SignInWithGoogleSilentlyAsync({})));
    EXPECT_TRUE(log_->Lines().empty());

    flow_->SetIssuesIdTokens(false);
    EXPECT_FALSE(Await(manager_.SignInWithGoogleSilentlyAsync({})));
    EXPECT_TRUE(log_->Contains("Editor Google Sign-In failed: ID Token is null"));

    hub::EditorGoogleSignInManager unconfigured(flow_, Settings(""));
    EXPECT_FALSE(Await(unconfigured.SignInWithGoogleSilentlyAsync({})));
    EXPECT_TRUE(log_->Contains("Ошибка при обновлении токена: invalid_client"));
}

}  // namespace
