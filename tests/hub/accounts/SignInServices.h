#pragma once

#include <memory>

#include "hub/accounts/AndroidGoogleSignInManager.h"
#include "hub/accounts/AuthDirector.h"
#include "hub/accounts/FirebaseAuthProvider.h"
#include "platform/sdk/firebase/SimulatedFirebaseApp.h"
#include "platform/sdk/firebase/SimulatedFirebaseAuth.h"
#include "platform/sdk/googlesignin/SimulatedGoogleSignIn.h"
#include "tests/hub/accounts/AccountBackend.h"
#include "tests/support/TempDir.h"

namespace accountstest {

// The auth director over the simulated identity services (kept in a temporary
// folder) and the development backend's account server.
class SignInServicesTest : public AccountBackendTest {
protected:
    static constexpr const char* kWebClientId = "test-web-client-id";

    // `clientTimeoutSeconds` bounds each request of the directors' account server client.
    explicit SignInServicesTest(double clientTimeoutSeconds = kTimeoutSeconds);

    // A director over the services as they are now (a restart makes a new one).
    std::shared_ptr<hub::AuthDirector> MakeDirector();
    // Counts the director's change events.
    void CountEvents(hub::AuthDirector& director);
    // Runs frames until the task is done; fails the test when it faulted.
    void Complete(const platform::Task<>& task);

    testsupport::TempDir stores_;
    std::shared_ptr<platform::firebase::SimulatedFirebaseApp> app_ =
        std::make_shared<platform::firebase::SimulatedFirebaseApp>();
    std::shared_ptr<platform::firebase::SimulatedFirebaseAuth> firebase_;
    std::shared_ptr<platform::googlesignin::SimulatedGoogleSignIn> google_;
    int events_ = 0;

private:
    double clientTimeoutSeconds_;
};

}  // namespace accountstest
