/*
 * Checks that the stub completes all three sign-in calls at once without announcing anything, and
 * that only a direct UpdateAuthInvoker call reaches its listeners.
 */
#include <gtest/gtest.h>

#include "hub/accounts/AuthStub.h"

namespace {

TEST(AuthStubTest, NobodySignsInAndNothingIsAnnounced) {
    hub::AuthStub stub;
    int updates = 0;
    stub.OnUpdateAuth().Add([&] { ++updates; });
    // The id is present but empty, so has_value() does not tell this stub from a signed-in user.
    EXPECT_EQ(stub.User().id, std::optional<std::string>(""));
    EXPECT_EQ(stub.User().authType, hub::AuthType::Unknown);
    EXPECT_EQ(stub.User().firebaseUser, nullptr);
    EXPECT_FALSE(stub.IsAuthSupport());
    EXPECT_EQ(stub.QuorvaneAuthToken(), std::optional<std::string>(""));
    for (auto task : {stub.InitialSignUpAsync({}), stub.SignInWithGoogleAsync({}), stub.LogoutToGuestAsync({})})
        EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(updates, 0);
    stub.UpdateAuthInvoker();
    EXPECT_EQ(updates, 1);
}

}  // namespace
