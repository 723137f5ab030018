/*
 * Tests a simulated Firebase sign-in: guests, Google credentials, linking the two, failures, and
 * the file that carries users over a restart. Every sign-in or link returns a task that later
 * frames complete, so the tests pass it to Finish or FailureOf, which run the frames and return
 * the user or the typed error. Answers pushed under an operation's name override what it would do
 * by itself. Each test has its own temporary directory, and a second SimulatedFirebaseAuth on the
 * same path stands for a restarted program.
 */
#include "platform/sdk/firebase/SimulatedFirebaseAuth.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/engine/FrameDriver.h"
#include "platform/sdk/firebase/AuthError.h"
#include "platform/sdk/firebase/FirebaseException.h"
#include "platform/sdk/googlesignin/SimulatedGoogleAccount.h"
#include "tests/support/TempDir.h"

namespace {

using platform::SimulatedAnswer;
using platform::firebase::AuthError;
using platform::firebase::Credential;
using platform::firebase::FirebaseAccountLinkException;
using platform::firebase::FirebaseException;
using platform::firebase::IFirebaseUser;
using platform::firebase::SimulatedFirebaseAuth;
using platform::googlesignin::SimulatedGoogleAccount;
using UserTask = platform::Task<std::shared_ptr<IFirebaseUser>>;

const SimulatedGoogleAccount kAlice{"g-alice", "alice@example.com", "Alice"};
const SimulatedGoogleAccount kBob{"g-bob", "bob@example.com", "Bob"};

// Issues a new token on each call, so two credentials of one account differ in text but still name
// the same account.
Credential GoogleOf(const SimulatedGoogleAccount& account) {
    return Credential::Google(account.IssueIdToken(), account.IssueAuthCode());
}

// For tasks that must succeed. The wait is bounded, so a task that never completes is reported as
// a failure and does not hang the test.
std::shared_ptr<IFirebaseUser> Finish(platform::FrameDriver& frames, UserTask task) {
    frames.RunUntil([&task] { return task.IsCompleted(); }, 10);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    return task.Result();
}

// For tasks that must fail. The stored exception is thrown again because only a catch clause can
// recover its type; the caller names the type it expects, and a type derived from it is accepted
// as well.
template <typename Error>
Error FailureOf(platform::FrameDriver& frames, UserTask task) {
    frames.RunUntil([&task] { return task.IsCompleted(); }, 10);
    EXPECT_TRUE(task.IsFaulted());
    try {
        std::rethrow_exception(task.Exception());
    } catch (const Error& error) {
        return error;
    } catch (...) {
    }
    ADD_FAILURE() << "another error";
    throw;
}

// Tells the special link error from any other, which a catch of a more general type could not do.
bool IsAccountLinkError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const FirebaseAccountLinkException&) {
        return true;
    } catch (...) {
        return false;
    }
}

class SimulatedFirebaseAuthTest : public ::testing::Test {
protected:
    std::filesystem::path Store() const { return dir_.Path() / "auth.json"; }

    platform::FrameDriver frames_;
    testsupport::TempDir dir_;
};

TEST_F(SimulatedFirebaseAuthTest, AnswersAtALaterFrameAndTheUserSurvivesARestart) {
    // Declared outside the block so that it outlives the first auth object, whose end is the
    // restart.
    std::string guestId;
    {
        SimulatedFirebaseAuth auth(Store());
        EXPECT_EQ(auth.CurrentUser(), nullptr);
        auto task = auth.SignInAnonymouslyAsync();
        // Even with nothing queued, the answer never comes during the call itself.
        EXPECT_FALSE(task.IsCompleted());
        const auto guest = Finish(frames_, task);
        ASSERT_NE(guest, nullptr);
        EXPECT_TRUE(guest->IsAnonymous());
        guestId = guest->UserId();
        // A guest signed in already stays the same guest.
        EXPECT_EQ(Finish(frames_, auth.SignInAnonymouslyAsync())->UserId(), guestId);
    }
    SimulatedFirebaseAuth restarted(Store());
    ASSERT_NE(restarted.CurrentUser(), nullptr);
    EXPECT_EQ(restarted.CurrentUser()->UserId(), guestId);
    struct stat info {};
    ASSERT_EQ(stat(Store().c_str(), &info), 0);
    // The mask drops the file type bits. What is left, 0600, lets only the owner read and write
    // the file.
    EXPECT_EQ(info.st_mode & 0777, 0600);
}

TEST_F(SimulatedFirebaseAuthTest, LinkingKeepsTheGuestIdAndBindsTheGoogleAccountToIt) {
    SimulatedFirebaseAuth auth(Store());
    const auto guest = Finish(frames_, auth.SignInAnonymouslyAsync());
    // Linking turns the guest into a Google user in place: the id stays, the anonymous mark goes,
    // and the name comes from the account.
    const auto linked = Finish(frames_, auth.LinkWithCredentialAsync(guest, GoogleOf(kAlice)));
    EXPECT_EQ(linked->UserId(), guest->UserId());
    EXPECT_FALSE(linked->IsAnonymous());
    EXPECT_EQ(linked->DisplayName(), "Alice");
    // Signing out clears the current user but not the binding, which the next sign-in relies on.
    auth.SignOut();
    EXPECT_EQ(auth.CurrentUser(), nullptr);
    // The same Google account signs in to the linked user again.
    EXPECT_EQ(Finish(frames_, auth.SignInAndRetrieveDataWithCredentialAsync(GoogleOf(kAlice)))->UserId(),
              guest->UserId());
    // Another one makes a user of its own.
    EXPECT_NE(Finish(frames_, auth.SignInAndRetrieveDataWithCredentialAsync(GoogleOf(kBob)))->UserId(),
              guest->UserId());
}

TEST_F(SimulatedFirebaseAuthTest, ACredentialOfAnotherUserCannotBeLinkedAsTheChosenKindOfError) {
    SimulatedFirebaseAuth auth(Store());
    // Gives Alice's account a user of its own first. The guest created afterwards then collides
    // with it when it tries to link the same account.
    Finish(frames_, auth.SignInAndRetrieveDataWithCredentialAsync(GoogleOf(kAlice)));
    auth.SignOut();
    const auto guest = Finish(frames_, auth.SignInAnonymouslyAsync());
    const auto linkError = FailureOf<FirebaseAccountLinkException>(frames_, auth.LinkWithCredentialAsync(guest, GoogleOf(kAlice)));
    EXPECT_EQ(linkError.ErrorCode(), static_cast<int>(AuthError::CredentialAlreadyInUse));
    // The same collision is now reported as an ordinary FirebaseException with code 10 and without
    // the special type.
    auth.SetLinkFailureKind(SimulatedFirebaseAuth::LinkFailureKind::Plain);
    // The task is kept in a variable because its exception is examined twice, once for the code
    // and once for the type.
    auto plainTask = auth.LinkWithCredentialAsync(guest, GoogleOf(kAlice));
    EXPECT_EQ(FailureOf<FirebaseException>(frames_, plainTask).ErrorCode(), 10);
    EXPECT_FALSE(IsAccountLinkError(plainTask.Exception()));
    // Neither failed link changed anything: the guest is still signed in and still anonymous.
    EXPECT_EQ(auth.CurrentUser()->UserId(), guest->UserId());
    EXPECT_TRUE(auth.CurrentUser()->IsAnonymous());
}

TEST_F(SimulatedFirebaseAuthTest, FailureAnswersAndBadCredentialsFailWithTheirCodes) {
    SimulatedFirebaseAuth auth;
    // The code and the message of a queued failure reach the caller unchanged.
    auth.Answers().Push("SignInAnonymously", SimulatedAnswer::Failure(19, "network", 3));
    const auto network = FailureOf<FirebaseException>(frames_, auth.SignInAnonymouslyAsync());
    EXPECT_EQ(network.ErrorCode(), 19);
    EXPECT_EQ(network.Message(), "network");
    // No answer is queued for this one; the token itself is rejected because it names no account.
    const auto malformed = FailureOf<FirebaseException>(
        frames_, auth.SignInAndRetrieveDataWithCredentialAsync(Credential::Google("not-a-token", "")));
    EXPECT_EQ(malformed.ErrorCode(), static_cast<int>(AuthError::InvalidCredential));
    EXPECT_EQ(auth.CurrentUser(), nullptr);
    auth.Answers().Push("SignInAnonymously", SimulatedAnswer::Silence());
    // A silent answer leaves the task open for good, so the test steps a fixed number of frames
    // and does not use Finish.
    auto never = auth.SignInAnonymouslyAsync();
    frames_.Step(20);
    EXPECT_FALSE(never.IsCompleted());
}

TEST_F(SimulatedFirebaseAuthTest, TheCallLogNamesOperationsButNoSecret) {
    SimulatedFirebaseAuth auth;
    // Kept for the whole test: a second GoogleOf would issue another token, and the search below
    // would look for the wrong text.
    const Credential credential = GoogleOf(kAlice);
    Finish(frames_, auth.SignInAndRetrieveDataWithCredentialAsync(credential));
    auth.SignOut();
    const auto calls = auth.Calls();
    ASSERT_EQ(calls.size(), 2u);
    // The log gives the provider's name in place of the credential.
    EXPECT_EQ(calls[0], "SignInWithCredential(google.com)");
    EXPECT_EQ(calls[1], "SignOut");
    for (const auto& call : calls) {
        EXPECT_EQ(call.find(credential.idToken), std::string::npos);
        EXPECT_EQ(call.find(credential.accessToken), std::string::npos);
    }
}

TEST_F(SimulatedFirebaseAuthTest, AnUnreadableStoreStartsEmpty) {
    {
        // The temporary stream is closed at the end of this statement, so the broken text is on
        // disk before the auth object reads it.
        std::ofstream(Store()) << "{not json";
    }
    SimulatedFirebaseAuth auth(Store());
    EXPECT_EQ(auth.CurrentUser(), nullptr);
    EXPECT_TRUE(auth.Accounts().empty());
}

}  // namespace
