#pragma once

#include <memory>

#include "platform/sdk/firebase/Credential.h"
#include "platform/sdk/firebase/IFirebaseUser.h"
#include "platform/tasks/Task.h"

namespace platform::firebase {

// The sign-in service's default instance. Its current user persists from one run
// to the next. Failed tasks carry FirebaseException or FirebaseAccountLinkException.
// Main thread only; tasks complete on the main thread.
class IFirebaseAuth {
public:
    virtual ~IFirebaseAuth() = default;

    // None when nobody is signed in.
    virtual std::shared_ptr<IFirebaseUser> CurrentUser() const = 0;
    virtual Task<std::shared_ptr<IFirebaseUser>> SignInAnonymouslyAsync() = 0;
    // The sign-in that also returns the account data; gives the signed-in user.
    virtual Task<std::shared_ptr<IFirebaseUser>> SignInAndRetrieveDataWithCredentialAsync(Credential credential) = 0;
    // Links `user` with the credential; gives the linked user.
    virtual Task<std::shared_ptr<IFirebaseUser>> LinkWithCredentialAsync(std::shared_ptr<IFirebaseUser> user,
                                                                        Credential credential) = 0;
    // Immediate: afterwards there is no current user.
    virtual void SignOut() = 0;
};

}  // namespace platform::firebase
