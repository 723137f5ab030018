/*
 * Builds the services the sign-in tests run on: simulated Firebase and Google stores in a
 * temporary folder, with directors made over them on request. Directors share those two services,
 * so a second one finds what the first left there.
 */
#include "tests/hub/accounts/SignInServices.h"

namespace accountstest {

// Both services take their file path from stores_, which has to stay declared before them.
SignInServicesTest::SignInServicesTest(double clientTimeoutSeconds)
    : firebase_(std::make_shared<platform::firebase::SimulatedFirebaseAuth>(stores_.Path() / "firebase.json")),
      google_(std::make_shared<platform::googlesignin::SimulatedGoogleSignIn>(stores_.Path() / "google.json")),
      clientTimeoutSeconds_(clientTimeoutSeconds) {
    google_->SetChooserAccount(player_);
}

std::shared_ptr<hub::AuthDirector> SignInServicesTest::MakeDirector() {
    return std::make_shared<hub::AuthDirector>(std::make_shared<hub::AndroidGoogleSignInManager>(google_, kWebClientId),
                                               std::make_shared<hub::FirebaseAuthProvider>(app_, firebase_),
                                               MakeClient(clientTimeoutSeconds_));
}

void SignInServicesTest::CountEvents(hub::AuthDirector& director) {
    director.OnUpdateAuth().Add([this] { ++events_; });
}

void SignInServicesTest::Complete(const platform::Task<>& task) {
    // A fatal failure here returns from Complete alone; the calling test runs on.
    ASSERT_TRUE(Finish(task));
    if (task.IsFaulted()) {
        try {
            std::rethrow_exception(task.Exception());
        } catch (const std::exception& error) {
            ADD_FAILURE() << "faulted: " << error.what();
        }
    }
}

}  // namespace accountstest
