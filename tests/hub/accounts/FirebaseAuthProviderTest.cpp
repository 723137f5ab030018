/*
 * Tests how the Firebase provider turns sign-ins, links and failures into its user record and log
 * lines. The cases share one simulated app and auth service and queue a failure where they need
 * one; the call itself then runs on manually driven frames. The rule behind most of them is that a
 * failed or cancelled call leaves the record untouched. Linking has two ways to fail: a record
 * that is no guest faults the task, while a refusal by the service gives false.
 */
#include "hub/accounts/FirebaseAuthProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hub/accounts/QuorvaneLinkGoogleWithIncorrectUser.h"
#include "platform/engine/FrameDriver.h"
#include "platform/sdk/SimulatedAnswer.h"
#include "platform/sdk/firebase/SimulatedFirebaseApp.h"
#include "platform/sdk/firebase/SimulatedFirebaseAuth.h"
#include "platform/sdk/googlesignin/SimulatedGoogleAccount.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using hub::AuthType;
using platform::SimulatedAnswer;
using platform::firebase::SimulatedFirebaseAuth;

const platform::googlesignin::SimulatedGoogleAccount kPlayer{"g-1", "p@example.com", "P"};

class FirebaseAuthProviderTest : public ::testing::Test {
protected:
    // Waits for completion only. Whether the task succeeded, faulted or gave false is left to the
    // case.
    template <typename T>
    void Run(platform::Task<T> task) {
        ASSERT_TRUE(frames_.RunUntil([&task] { return task.IsCompleted(); }, 100));
    }
    // Brings the provider to the guest record that linking requires. A failed ASSERT returns from
    // this helper alone, not from the case.
    void SignInGuest() {
        Run(provider_.SignInAsGuestAsync({}));
        ASSERT_EQ(provider_.User().authType, AuthType::FirebaseGuest);
    }
    // Hands back the unfinished task, so a case can look at an immediate fault before any frame
    // has run. Tokens are issued anew for each attempt.
    platform::Task<bool> Link() {
        return provider_.LinkGuestWithGoogleAsync(kPlayer.IssueIdToken(), kPlayer.IssueAuthCode(), {});
    }

    platform::FrameDriver frames_;
    testsupport::ScopedLogCapture log_;
    std::shared_ptr<platform::firebase::SimulatedFirebaseApp> app_ =
        std::make_shared<platform::firebase::SimulatedFirebaseApp>();
    std::shared_ptr<SimulatedFirebaseAuth> auth_ = std::make_shared<SimulatedFirebaseAuth>();
    // Declared last because it is built from app_ and auth_, which must exist by then.
    hub::FirebaseAuthProvider provider_{app_, auth_};
};

TEST_F(FirebaseAuthProviderTest, GuestSignInBuildsAGuestRecordAndLogsIt) {
    EXPECT_FALSE(provider_.User().id);
    EXPECT_EQ(provider_.User().authType, AuthType::Unknown);
    SignInGuest();
    EXPECT_EQ(provider_.User().id, auth_->CurrentUser()->UserId());
    EXPECT_TRUE(log_->Contains("User: id=" + *provider_.User().id +
                               " auth=FirebaseGuest; firebaseIsNull=False; isAnon=True; isEmailVerified=False "));
    provider_.Logout();
    EXPECT_FALSE(provider_.User().id);
    EXPECT_EQ(provider_.User().authType, AuthType::Unknown);
    EXPECT_EQ(provider_.User().firebaseUser, nullptr);
    // With no Firebase user the anonymous and verified fields are left blank rather than printed
    // as False.
    EXPECT_TRUE(log_->Contains("User: id= auth=Unknown; firebaseIsNull=True; isAnon=; isEmailVerified= "));
}

TEST_F(FirebaseAuthProviderTest, ACancelledGuestSignInMakesTheCallButKeepsTheRecord) {
    platform::CancellationTokenSource cts;
    auto task = provider_.SignInAsGuestAsync(cts.Token());
    // Cancelled before a frame runs, yet the service call goes through. The provider drops the
    // answer, so service and record disagree: a current user there, no id here.
    cts.Cancel();
    Run(task);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(provider_.User().id);
    EXPECT_NE(auth_->CurrentUser(), nullptr) << "the service signed a guest in all the same";
}

// Starts from a guest so that there is a record to lose. Neither the failed guest sign-in nor the
// refused Google token may replace it or change its type.
TEST_F(FirebaseAuthProviderTest, FailedSignInsAreLoggedAndKeepTheRecord) {
    SignInGuest();
    const auto guest = provider_.User().id;
    auth_->Answers().Push("SignInAnonymously", SimulatedAnswer::Failure(19, "offline"));
    Run(provider_.SignInAsGuestAsync({}));
    EXPECT_TRUE(log_->Contains("FirebaseGuest Sign-In Failed: offline"));
    Run(provider_.SignInWithGoogleAsync(std::string("not a token"), std::nullopt, {}));
    EXPECT_TRUE(log_->Contains("FirebaseGoogle Sign-In Failed: "));
    EXPECT_EQ(provider_.User().id, guest);
    EXPECT_EQ(provider_.User().authType, AuthType::FirebaseGuest);
}

TEST_F(FirebaseAuthProviderTest, AFailedDependencyCheckOnlyWarns) {
    // Queued after the provider was built and still used, so the check is not finished at
    // construction. SignInGuest then asserts that the guest sign-in succeeds in spite of it.
    app_->Answers().Push("CheckAndFixDependencies", SimulatedAnswer::Failure(3, ""));
    SignInGuest();
    EXPECT_TRUE(log_->Contains("Firebase dependency error: UnavailableMissing"));
}

TEST_F(FirebaseAuthProviderTest, AGoogleSignInGivesAGoogleRecord) {
    Run(provider_.SignInWithGoogleAsync(kPlayer.IssueIdToken(), kPlayer.IssueAuthCode(), {}));
    EXPECT_EQ(provider_.User().authType, AuthType::FirebaseGoogle);
    EXPECT_TRUE(log_->Contains("User signed in successfully: P (" + *provider_.User().id + ")"));
    // The record a later run builds for the same user is of unknown type.
    EXPECT_EQ(hub::FirebaseAuthProvider::CreateDefaultUserByFirebaseUser(auth_->CurrentUser()).authType,
              AuthType::Unknown);
}

TEST_F(FirebaseAuthProviderTest, LinkingARecordThatIsNoGuestFails) {
    Run(provider_.SignInWithGoogleAsync(kPlayer.IssueIdToken(), "", {}));
    auto task = Link();
    // No frame has run since Link, so the record is checked up front and the fault is there at
    // once.
    ASSERT_TRUE(task.IsFaulted());
    try {
        std::rethrow_exception(task.Exception());
    } catch (const hub::QuorvaneLinkGoogleWithIncorrectUser& error) {
        EXPECT_EQ(error.Message(), "IsSignedIn=True; type=FirebaseGoogle; firebaseIsNull=False");
    }
    // Having no user at all is refused in the same way as having a Google user.
    provider_.Logout();
    auto empty = Link();
    ASSERT_TRUE(empty.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(empty.Exception()), hub::QuorvaneLinkGoogleWithIncorrectUser);
}

TEST_F(FirebaseAuthProviderTest, EachKindOfLinkFailureIsLoggedByItsKindAndGivesFalse) {
    struct Case {
        const char* name;
        SimulatedFirebaseAuth::LinkFailureKind kind;
        int code;
        std::string line;
    };
    // The exception kind picks the line before the code does: code 10 gives an "AccLink" line for
    // an account link exception and a plain "Firebase error" line otherwise. Code 17 is logged as
    // a number under "General".
    const Case cases[] = {
        {"account link", SimulatedFirebaseAuth::LinkFailureKind::AccountLink, 10,
         "Firebase AccLink error. Type=FirebaseAccountLinkException; Code=CredentialAlreadyInUse; Message=m"},
        {"plain, in use", SimulatedFirebaseAuth::LinkFailureKind::Plain, 10,
         "Firebase error. Type=FirebaseException; Code=CredentialAlreadyInUse; Message=m"},
        {"plain, other", SimulatedFirebaseAuth::LinkFailureKind::Plain, 17,
         "Firebase General error. Type=FirebaseException; Code=17; Message=m"},
        {"foreign", SimulatedFirebaseAuth::LinkFailureKind::Foreign, 1,
         "Link Anonymous with Google Failed: Type=InvalidOperationException; Message=m"},
    };
    SignInGuest();
    const auto guest = provider_.User().id;
    // The rounds share one guest and one log. Each expected line has its own opening, so an
    // earlier round cannot satisfy a later check, and each refusal must leave the guest fit for
    // the next attempt.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auth_->SetLinkFailureKind(testCase.kind);
        auth_->Answers().Push("LinkWithCredential", SimulatedAnswer::Failure(testCase.code, "m"));
        auto task = Link();
        Run(task);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_FALSE(task.Result());
        EXPECT_TRUE(log_->Contains(testCase.line));
        EXPECT_EQ(provider_.User().id, guest);
        EXPECT_EQ(provider_.User().authType, AuthType::FirebaseGuest);
    }
    // The pushed failures are used up, one for each round, so this link goes through. The guest
    // keeps its id and only the type changes.
    auto linked = Link();
    Run(linked);
    EXPECT_TRUE(linked.Result());
    EXPECT_TRUE(log_->Contains("Successfully linked Google to anonymous user."));
    EXPECT_EQ(provider_.User().id, guest);
    EXPECT_EQ(provider_.User().authType, AuthType::FirebaseGoogle);
}

}  // namespace
