/*
 * Tests the simulated Google sign-in and the tokens its accounts issue. A token can be turned back
 * into its account, while malformed texts give none. Sign-ins complete in later frames, and the
 * remembered account lives in a file, so a second object on the same path shows what was really
 * saved.
 */
#include "platform/sdk/googlesignin/SimulatedGoogleSignIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/FrameDriver.h"
#include "platform/sdk/googlesignin/GoogleSignInException.h"
#include "platform/sdk/googlesignin/SimulatedGoogleAccount.h"
#include "tests/support/TempDir.h"

namespace {

using platform::googlesignin::GoogleSignInException;
using platform::googlesignin::GoogleSignInStatusCode;
using platform::googlesignin::SimulatedGoogleAccount;
using platform::googlesignin::SimulatedGoogleSignIn;

TEST(SimulatedGoogleAccountTest, AnIdTokenNamesItsAccountAndOtherTextsNone) {
    // The quotes in the name check that it survives being written into the token and read back.
    const SimulatedGoogleAccount account{"g-1", "a@example.com", "A \"quoted\" name"};
    const std::string token = account.IssueIdToken();
    EXPECT_NE(token, account.IssueIdToken());
    EXPECT_EQ(SimulatedGoogleAccount::FromIdToken(token), account);
    // Besides fixed malformed texts, two are cut from the real token: one swaps its five-character
    // prefix for another of the same length, the other ends before the second dot and so loses the
    // last part.
    const std::vector<std::string> forgeries = {"",          "sgid.",  "sgid.zz.1", "sgid.7b7d.1",
                                                "other." + token.substr(5), token.substr(0, token.find('.', 5))};
    for (const auto& forged : forgeries)
        EXPECT_FALSE(SimulatedGoogleAccount::FromIdToken(forged)) << forged;
}

TEST(SimulatedGoogleSignInTest, SignInsAnswerLaterAndFailWithTheirStatus) {
    platform::FrameDriver frames;
    testsupport::TempDir dir;
    SimulatedGoogleSignIn signIn(dir.Path() / "store.json");
    signIn.SetConfiguration({"client", true, true, false});
    // The store is new and remembers nobody, so signing in without asking the person must fail
    // with SignInRequired.
    auto silent = signIn.SignInSilently();
    EXPECT_FALSE(silent.IsCompleted());
    frames.Step(2);
    ASSERT_TRUE(silent.IsFaulted());
    try {
        std::rethrow_exception(silent.Exception());
    } catch (const GoogleSignInException& error) {
        EXPECT_EQ(error.Status(), GoogleSignInStatusCode::SignInRequired);
    }
    auto chosen = signIn.SignIn();
    frames.Step(2);
    ASSERT_TRUE(chosen.IsCompletedSuccessfully());
    EXPECT_TRUE(chosen.Result()->authCode.empty()) << "not asked for";
    EXPECT_FALSE(chosen.Result()->idToken.empty());
    signIn.SignOut();
    // Reads the file through a new object, which proves that signing out also removed the saved
    // account and not just the one in memory.
    EXPECT_FALSE(SimulatedGoogleSignIn(dir.Path() / "store.json").RememberedAccount());
    EXPECT_EQ(signIn.Calls(), (std::vector<std::string>{"SetConfiguration", "SignInSilently", "SignIn", "SignOut"}));
}

}  // namespace
