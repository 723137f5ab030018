#pragma once

#include <memory>

#include "platform/sdk/googlesignin/GoogleSignInAccount.h"
#include "platform/sdk/googlesignin/GoogleSignInConfiguration.h"
#include "platform/tasks/Task.h"

namespace platform::googlesignin {

// Google's sign-in on the device. A sign-in gives the account, or none; a failed
// one fails its task with GoogleSignInException. Main thread only; tasks complete
// on the main thread.
class IGoogleSignIn {
public:
    virtual ~IGoogleSignIn() = default;

    // Used by the sign-ins that follow.
    virtual void SetConfiguration(GoogleSignInConfiguration configuration) = 0;
    // From the account chosen before, showing nothing.
    virtual Task<std::shared_ptr<const GoogleSignInAccount>> SignInSilently() = 0;
    // Shows the account chooser; it stays open until the player answers.
    virtual Task<std::shared_ptr<const GoogleSignInAccount>> SignIn() = 0;
    virtual void SignOut() = 0;
};

}  // namespace platform::googlesignin
