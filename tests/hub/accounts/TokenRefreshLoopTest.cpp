/*
 * Checks the loop that refreshes the account server's access token while a player is signed in.
 * The fixture signs in with Google, which starts the loop, and then clears the event count and the
 * log, so a test sees just what follows. Tests move game time forward, run frames until the
 * requests or log lines they expect have come, and compare the request count with the user type.
 * Faults set on the backend make the server reject a refresh or leave it unanswered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hub/accounts/AuthDirector.h"
#include "hub/accounts/QuorvaneAuthDirector.h"
#include "tests/hub/accounts/SignInServices.h"

namespace {

using accountstest::SignInServicesTest;
using hub::AuthType;

constexpr const char* kRefreshPath = "/refresh";
// Taken from the director itself, so the tests follow the interval if it changes.
constexpr double kInterval = hub::QuorvaneAuthDirector::RefreshIntervalSeconds;

class TokenRefreshLoopTest : public SignInServicesTest {
protected:
    // Where the server answers, its exchanges get room for a loaded machine.
    explicit TokenRefreshLoopTest(double clientTimeoutSeconds = kLoadedMachineTimeoutSeconds)
        : SignInServicesTest(clientTimeoutSeconds) {
        // The order matters: events are counted from before the sign-in, and the count is set back
        // to zero afterwards, so the sign-in's own events do not show up in a test's total.
        director_ = MakeDirector();
        CountEvents(*director_);
        Complete(director_->SignInWithGoogleAsync({}));
        EXPECT_EQ(director_->User().authType, AuthType::FirebaseGoogle);
        EXPECT_TRUE(director_->QuorvaneAuthToken());
        events_ = 0;
        log_->Clear();
    }

    // Lets `seconds` of game time pass, then lets the requests it started end.
    void PassGameTime(double seconds) {
        // The condition below never holds, so the frames run to their limit and the result is of
        // no interest. A refresh that falls due gets its chance to reach the server before a test
        // checks that none was sent.
        frames_.Advance(seconds);
        testsupport::RunFramesUntil(frames_, [] { return false; }, 30);
    }
    void WaitForRequests(std::size_t count) {
        // More requests than asked for also pass, so tests that need an exact number compare it
        // afterwards.
        EXPECT_TRUE(testsupport::RunFramesUntil(frames_, [&] { return RequestsFor(kRefreshPath) >= count; }));
    }
    void WaitForEvent() {
        EXPECT_TRUE(testsupport::RunFramesUntil(frames_, [&] { return events_ > 0; }));
    }

    std::shared_ptr<hub::AuthDirector> director_;
};

// A refresh the server leaves unanswered is waited out on the short time-out.
class UnansweredTokenRefreshLoopTest : public TokenRefreshLoopTest {
protected:
    UnansweredTokenRefreshLoopTest() : TokenRefreshLoopTest(kTimeoutSeconds) {}
};

TEST_F(TokenRefreshLoopTest, RefreshesEveryIntervalOfGameTimeAndNotBefore) {
    const auto first = director_->QuorvaneAuthToken();
    PassGameTime(kInterval - 5);
    EXPECT_EQ(RequestsFor(kRefreshPath), 0u);
    // Together with the step before it this makes exactly one interval.
    PassGameTime(5);
    WaitForRequests(1);
    // The request reaches the server before its answer reaches the director, so the new token has
    // to be waited for separately.
    ASSERT_TRUE(testsupport::RunFramesUntil(frames_, [&] { return director_->QuorvaneAuthToken() != first; }));
    EXPECT_TRUE(testsupport::RunFramesUntil(frames_, [&] { return log_->Contains("[QuorvaneAUTH] Access token refresh complete!"); }));
    // The completion line has been seen by now, so this interval is measured from a finished
    // refresh.
    PassGameTime(kInterval);
    WaitForRequests(2);
    EXPECT_EQ(director_->User().authType, AuthType::FirebaseGoogle);
    // A refresh that succeeds changes the token but raises no change event.
    EXPECT_EQ(events_, 0);
}

TEST_F(TokenRefreshLoopTest, AnExpiredRefreshTokenLogsThePlayerOutToAStoredGuest) {
    backend_->ExpireRefreshTokens();
    PassGameTime(kInterval);
    WaitForEvent();
    EXPECT_TRUE(log_->Contains("[QuorvaneAUTH] Refresh token expired!"));
    EXPECT_EQ(director_->User().authType, AuthType::FirebaseGuest);
    EXPECT_TRUE(director_->User().id);
    EXPECT_EQ(events_, 1);
    // Two more intervals would bring two more requests if the loop were still running for the
    // guest.
    PassGameTime(kInterval * 2);
    EXPECT_EQ(RequestsFor(kRefreshPath), 1u) << "the loop ended";
}

TEST_F(UnansweredTokenRefreshLoopTest, AnUnconfirmedRefreshIsRetriedOnceAndGoesOnWhenTheRetrySucceeds) {
    AddFault(kRefreshPath, "silent");
    PassGameTime(kInterval);
    // The faults may be cleared only when the whole first attempt has gone unanswered; the retry
    // then gets through with its first request.
    WaitForRequests(hub::QuorvaneAuthProvider::AttemptRequestCount);
    backend_->ClearFaults();
    EXPECT_TRUE(testsupport::RunFramesUntil(
        frames_, [&] { return log_->Contains("[QuorvaneAUTH] Error refresh token: Success"); }));
    // Three unanswered requests of the first attempt and one answered request of the retry: 3 + 1
    // = 4.
    EXPECT_EQ(RequestsFor(kRefreshPath), 4u);
    EXPECT_EQ(director_->User().authType, AuthType::FirebaseGoogle);
    PassGameTime(kInterval);
    // The fifth request belongs to the next interval and shows that the loop went on after the
    // retry.
    WaitForRequests(5);
}

TEST_F(UnansweredTokenRefreshLoopTest, AnUnconfirmedRefreshWhoseRetryFailsLogsThePlayerOut) {
    AddFault(kRefreshPath, "silent");
    PassGameTime(kInterval);
    WaitForEvent();
    // Two attempts of three requests, none of them answered.
    EXPECT_EQ(RequestsFor(kRefreshPath), 6u);
    EXPECT_EQ(director_->User().authType, AuthType::FirebaseGuest);
    EXPECT_TRUE(director_->User().id);
    backend_->ClearFaults();
    PassGameTime(kInterval * 2);
    EXPECT_EQ(RequestsFor(kRefreshPath), 6u) << "the loop ended";
}

TEST_F(TokenRefreshLoopTest, RejectedRefreshesAndTransportErrorsAreLoggedAndTheLoopGoesOn) {
    AddFault(kRefreshPath, "401");
    PassGameTime(kInterval);
    WaitForRequests(1);
    EXPECT_TRUE(testsupport::RunFramesUntil(frames_, [&] { return log_->Contains("[QuorvaneAUTH] Error update token: Failed"); }));
    // Stopping the backend turns the next refresh from a rejected answer into a transport error,
    // which is logged as an exception. Neither kind logs the player out.
    backend_->Stop();
    PassGameTime(kInterval);
    EXPECT_TRUE(testsupport::RunFramesUntil(frames_, [&] { return log_->Contains("[QuorvaneAUTH] Exception update token: "); }));
    EXPECT_EQ(director_->User().authType, AuthType::FirebaseGoogle);
    EXPECT_EQ(events_, 0);
}

TEST_F(TokenRefreshLoopTest, LoggingOutDuringTheWaitEndsTheLoopWithoutARefresh) {
    PassGameTime(kInterval / 2);
    Complete(director_->LogoutToGuestAsync({}));
    EXPECT_TRUE(testsupport::RunFramesUntil(frames_, [&] { return log_->Contains("[QuorvaneAUTH] Task Cancel: "); }));
    // Half an interval had passed before the logout, so a surviving loop would have sent its
    // request well within this time.
    PassGameTime(kInterval * 2);
    EXPECT_EQ(RequestsFor(kRefreshPath), 0u);
    EXPECT_EQ(director_->User().authType, AuthType::FirebaseGuest);
    EXPECT_TRUE(director_->QuorvaneAuthToken()) << "the last access token stays";
}

TEST_F(TokenRefreshLoopTest, ANewExchangeReplacesTheLoopAndStartsItsIntervalAgain) {
    PassGameTime(kInterval / 2);
    Complete(director_->SignInWithGoogleAsync({}));
    EXPECT_TRUE(testsupport::RunFramesUntil(frames_, [&] { return log_->Contains("[QuorvaneAUTH] Task Cancel: "); }));
    // The first loop would now be ten seconds past its interval, while the new one has only half
    // an interval and ten seconds behind it.
    PassGameTime(kInterval / 2 + 10);
    EXPECT_EQ(RequestsFor(kRefreshPath), 0u) << "the first loop is gone";
    // This brings the new loop to one interval and ten seconds, so its first refresh is due.
    PassGameTime(kInterval / 2);
    WaitForRequests(1);
    PassGameTime(5);
    EXPECT_EQ(RequestsFor(kRefreshPath), 1u) << "one loop only";
}

TEST_F(TokenRefreshLoopTest, DisposingTheDirectorStopsTheLoop) {
    director_->Dispose();
    PassGameTime(kInterval * 2);
    EXPECT_EQ(RequestsFor(kRefreshPath), 0u);
}

TEST_F(TokenRefreshLoopTest, AnExchangeThatEndsAfterDisposeStartsNoLoop) {
    auto exchange = director_->SignInWithGoogleAsync({});
    // The exchange is still under way here. It must end without a fault after the director is
    // disposed, which Complete checks, and its result must not start a loop.
    director_->Dispose();
    Complete(std::move(exchange));
    PassGameTime(kInterval * 2);
    EXPECT_EQ(RequestsFor(kRefreshPath), 0u);
}

}  // namespace
