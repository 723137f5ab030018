/*
 * Tests the account server client against the development backend over real local HTTP: sign-in,
 * refresh, profile and ping. Faults added to a path make the backend answer with a status, a given
 * body, silence or a reset. The cases then compare the result, the number of requests, the token
 * pair kept and the log. An answer of any status ends the call after one attempt, while no answer
 * is tried three times and gives NotConfirm. Failures leave the previous pair in place, and tokens
 * must not show up in the log.
 */
#include "hub/accounts/QuorvaneAuthProvider.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "tests/hub/accounts/AccountBackend.h"

namespace {

using accountstest::AccountBackendTest;
using hub::AuthResult;

constexpr const char* kSignInPath = "/auth/master";
constexpr const char* kRefreshPath = "/refresh";
// Logged once for each attempt that got no answer, so counting it counts the failed attempts.
constexpr const char* kRetryWarning = "[QuorvaneAUTHProvider] In Sign In Unsuccessful request!";

class QuorvaneAuthProviderTest : public AccountBackendTest {
protected:
    // Signs in without a fault: the pair the later cases must keep or replace.
    std::string SignInCleanly(hub::QuorvaneAuthProvider& client) {
        // Goes through the same call the cases test, so any fault on the sign-in path has to be
        // added after this.
        const auto result = Await(client.SignInWithGoogleAsync(player_.IssueIdToken(), "auth-code", {}));
        EXPECT_EQ(result, AuthResult::Success);
        EXPECT_TRUE(client.AccessToken());
        return client.AccessToken().value_or("");
    }
};

// One server behaviour and what the client must make of it. newPair says whether the access token
// differs afterwards; lines lists texts that must be logged, not the whole log.
struct AnswerCase {
    const char* name;
    const char* fault;  // null: the server answers as it would
    AuthResult result;
    bool newPair;
    std::size_t attempts;
    std::vector<std::string> lines;
};

TEST_F(QuorvaneAuthProviderTest, EachAnswerOfTheSignInGivesItsResultPairAttemptsAndLogLines) {
    // A 500 is still an answer, so it is not retried. A 200 counts as success only with both
    // tokens in its body; one token or a null body gives Failed.
    const std::vector<AnswerCase> cases = {
        {"200", nullptr, AuthResult::Success, true, 1, {}},
        {"401", "401", AuthResult::Failed, false, 1, {"[QuorvaneAUTHProvider] Auth Error: (401)Unauthorized"}},
        {"403", "403", AuthResult::Failed, false, 1, {"[QuorvaneAUTHProvider] Auth Error: (403)Forbidden"}},
        {"410", "410", AuthResult::Expired, false, 1, {"[QuorvaneAUTHProvider] Auth Error: (410)Gone"}},
        {"500", "500", AuthResult::Unknown, false, 1,
         {"[QuorvaneAUTHProvider] Auth Error: (500)InternalServerError",
          "[QuorvaneAUTHProvider] Unknown result status code: (500)InternalServerError"}},
        {"200 without both tokens", "body:{\"accessToken\":\"only-one\"}", AuthResult::Failed, false, 1,
         {"[QuorvaneAUTHProvider] Auth Error: (200)OK answer without both tokens"}},
        {"200 of null", "body:null", AuthResult::Failed, false, 1, {}},
        {"no answer in time", "silent", AuthResult::NotConfirm, false, 3,
         {kRetryWarning, "[QuorvaneAUTHProvider] Auth Error: (0)"}},
        {"reset", "reset", AuthResult::NotConfirm, false, 3, {kRetryWarning, "Sign In transport error"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The fault of the previous round would otherwise hit the clean sign-in that each round
        // starts with.
        backend_->ClearFaults();
        // Only a silent server is waited out; every other exchange gets room for a loaded machine.
        const bool silent = testCase.fault && std::string_view(testCase.fault) == "silent";
        auto client = MakeClient(silent ? kTimeoutSeconds : kLoadedMachineTimeoutSeconds);
        // Gives the client a pair to lose. Without it, a failed sign-in that wiped the pair could
        // not be told from one that kept it.
        const std::string before = SignInCleanly(*client);
        log_->Clear();
        if (testCase.fault) AddFault(kSignInPath, testCase.fault);
        // Taken after the clean sign-in, so only the attempts of the tested call are counted.
        const std::size_t sent = RequestsFor(kSignInPath);
        const std::string idToken = player_.IssueIdToken();

        EXPECT_EQ(Await(client->SignInWithGoogleAsync(idToken, "auth-code", {})), testCase.result);

        EXPECT_EQ(RequestsFor(kSignInPath) - sent, testCase.attempts);
        ASSERT_TRUE(client->AccessToken());
        EXPECT_EQ(*client->AccessToken() != before, testCase.newPair);
        for (const auto& line : testCase.lines) EXPECT_TRUE(log_->Contains(line)) << line;
        // Three attempts mean three warnings, the last one included; a call that was answered logs
        // none.
        EXPECT_EQ(log_->CountContaining(kRetryWarning), testCase.attempts == 3 ? 3u : 0u);
        ExpectNoLogLineHolds({idToken, before, *client->AccessToken(), "auth-code"});
    }
}

TEST_F(QuorvaneAuthProviderTest, InvalidJsonInASuccessFaultsAndKeepsThePair) {
    auto client = MakeClient(kLoadedMachineTimeoutSeconds);
    const std::string before = SignInCleanly(*client);
    // Unlike a body of null, which gives Failed, a body that cannot be parsed faults the task with
    // a FormatException. The pair must outlive that too.
    AddFault(kSignInPath, "body:{not json");
    auto task = client->SignInWithGoogleAsync(player_.IssueIdToken(), "", {});
    ASSERT_TRUE(Finish(task));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(task.Exception()), platform::FormatException);
    EXPECT_EQ(client->AccessToken(), before);
}

TEST_F(QuorvaneAuthProviderTest, AServerThatRefusesConnectionsIsNoAnswer) {
    auto client = MakeClient();
    // Stopped only after the client has taken its address. Refused connections are retried like
    // silence, three times in all.
    backend_->Stop();
    EXPECT_EQ(Await(client->SignInWithGoogleAsync(player_.IssueIdToken(), "", {})), AuthResult::NotConfirm);
    EXPECT_EQ(log_->CountContaining(kRetryWarning), 3u);
    // This client never signed in, so there is no earlier pair and the failure must not create
    // one.
    EXPECT_FALSE(client->AccessToken());
}

TEST_F(QuorvaneAuthProviderTest, AnIdTokenTheServerDoesNotKnowIsRefused) {
    auto client = MakeClient(kLoadedMachineTimeoutSeconds);
    EXPECT_EQ(Await(client->SignInWithGoogleAsync(std::string("forged"), "", {})), AuthResult::Failed);
    // A missing id token ends in the same Failed as one the server does not know.
    EXPECT_EQ(Await(client->SignInWithGoogleAsync(std::nullopt, "", {})), AuthResult::Failed);
    EXPECT_FALSE(client->AccessToken());
}

TEST_F(QuorvaneAuthProviderTest, ACancelledTokenMakesNoRequestAndGivesUnknown) {
    auto client = MakeClient();
    platform::CancellationTokenSource cts;
    // Cancelled before the first call, so all four operations must return without sending. Sign-in
    // and refresh give Unknown, profile and ping give none.
    cts.Cancel();
    EXPECT_EQ(Await(client->SignInWithGoogleAsync(player_.IssueIdToken(), "", cts.Token())), AuthResult::Unknown);
    EXPECT_EQ(Await(client->RefreshTokenAsync(cts.Token())), AuthResult::Unknown);
    EXPECT_FALSE(Await(client->GetUserInfoAsync(cts.Token())));
    EXPECT_FALSE(Await(client->Ping(cts.Token())));
    // Nothing in this case signs in cleanly first, so the backend's request list has to be empty
    // altogether.
    EXPECT_TRUE(backend_->Requests().empty());
    EXPECT_EQ(log_->CountContaining("[QuorvaneAUTHProvider]"), 0u);
}

TEST_F(QuorvaneAuthProviderTest, CancellingDuringAnUnansweredSignInSendsNoFurtherAttempt) {
    // The attempt is cancelled, not waited out: a time-out passing first would send the next.
    auto client = MakeClient(kLoadedMachineTimeoutSeconds);
    AddFault(kSignInPath, "silent");
    platform::CancellationTokenSource cts;
    auto task = client->SignInWithGoogleAsync(player_.IssueIdToken(), "", cts.Token());
    // Waits until the first attempt has reached the server, so the cancellation meets a request in
    // flight rather than one not yet sent.
    ASSERT_TRUE(testsupport::RunFramesUntil(frames_, [&] { return RequestsFor(kSignInPath) == 1; }));
    cts.Cancel();
    // Unknown, not NotConfirm: a cancelled attempt is not taken for a server that failed to
    // answer, so it is neither retried nor logged.
    EXPECT_EQ(Await(task), AuthResult::Unknown);
    EXPECT_EQ(RequestsFor(kSignInPath), 1u);
    EXPECT_FALSE(log_->Contains("Auth Error"));
}

TEST_F(QuorvaneAuthProviderTest, ARefreshRotatesThePairWithTheRawRefreshToken) {
    auto client = MakeClient(kLoadedMachineTimeoutSeconds);
    const std::string first = SignInCleanly(*client);
    EXPECT_EQ(Await(client->RefreshTokenAsync({})), AuthResult::Success);
    const std::string second = client->AccessToken().value_or("");
    EXPECT_NE(second, first);
    // The server answers the profile only for the newest access token.
    const auto profile = Await(client->GetUserInfoAsync({}));
    // A profile therefore proves that the client sends the rotated access token and not the first
    // one.
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->email, "player@example.com");
    EXPECT_TRUE(profile->isActive);
    EXPECT_EQ(RequestsFor(kRefreshPath), 1u);
}

TEST_F(QuorvaneAuthProviderTest, RefreshAnswersExpiredUnknownAndUnconfirmed) {
    // The short time-out matters here, as the last refresh waits out three silent attempts: 3 ×
    // 0.5 seconds instead of 3 × 30.
    auto client = MakeClient();
    EXPECT_EQ(Await(client->RefreshTokenAsync({})), AuthResult::Failed) << "no refresh token yet";
    SignInCleanly(*client);
    const auto kept = client->AccessToken();
    // The access token is kept even after Expired; the refresh reports the state and leaves the
    // pair for the caller to deal with.
    backend_->ExpireRefreshTokens();
    EXPECT_EQ(Await(client->RefreshTokenAsync({})), AuthResult::Expired);
    AddFault(kRefreshPath, "silent");
    EXPECT_EQ(Await(client->RefreshTokenAsync({})), AuthResult::NotConfirm);
    EXPECT_EQ(log_->CountContaining("[QuorvaneAUTHProvider] In Refresh Unsuccessful request!"), 3u);
    EXPECT_EQ(client->AccessToken(), kept);
}

// Ping has three outcomes: the server's text, an empty string for an error status, and none for a
// 200 whose body has the wrong shape, such as [1].
TEST_F(QuorvaneAuthProviderTest, PingAndProfileAnswers) {
    auto client = MakeClient(kLoadedMachineTimeoutSeconds);
    EXPECT_EQ(Await(client->Ping({})), "pong");
    EXPECT_FALSE(Await(client->GetUserInfoAsync({}))) << "no access token yet";
    AddFault("/ping", "500");
    EXPECT_EQ(Await(client->Ping({})), "");
    // Removes the 500 so that the malformed body is the only fault on the path.
    backend_->ClearFaults();
    AddFault("/ping", "body:[1]");
    EXPECT_EQ(Await(client->Ping({})), std::nullopt);
}

TEST(TokenContainerTest, TheTextFormNeverShowsTheTokens) {
    const hub::TokenContainer pair{"access-secret", "refresh-secret"};
    EXPECT_EQ(pair.ToString(), "accessToken=[redacted]; refreshToken=[redacted]");
    // A missing token prints as nothing rather than as [redacted], so the text still shows which
    // of the two is present.
    EXPECT_EQ(hub::TokenContainer{}.ToString(), "accessToken=; refreshToken=");
    EXPECT_FALSE((hub::TokenContainer{"a", ""}.IsComplete()));
    const auto parsed = hub::TokenContainer::FromJson(R"({"accessToken":"a","refreshToken":"r","extra":1})");
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->IsComplete());
    // A token of the wrong type is treated as absent: the number 5 leaves the pair incomplete
    // instead of raising an error.
    EXPECT_FALSE(hub::TokenContainer::FromJson(R"({"accessToken":5,"refreshToken":"r"})")->IsComplete());
    try {
        // The text breaks off inside the token. The parser's message may describe the error but
        // must not quote the input, since it could end up in a log.
        hub::TokenContainer::FromJson("{\"accessToken\":\"secret-in-broken");
        ADD_FAILURE();
    } catch (const platform::FormatException& error) {
        EXPECT_EQ(error.Message().find("secret"), std::string::npos);
    }
}

}  // namespace
