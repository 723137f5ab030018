#include "hub/accounts/AuthSimulation.h"

#include "platform/sdk/firebase/SimulatedFirebaseApp.h"
#include "platform/sdk/firebase/SimulatedFirebaseAuth.h"
#include "platform/sdk/googlesignin/SimulatedGoogleSignIn.h"

namespace hub {

std::shared_ptr<AuthDirector> AuthSimulation::MakeAuthDirector(const HubSettings& settings,
                                                               const std::filesystem::path& folder) {
    return std::make_shared<AuthDirector>(
        std::make_shared<platform::firebase::SimulatedFirebaseApp>(),
        std::make_shared<platform::firebase::SimulatedFirebaseAuth>(folder / FirebaseAuthFile),
        std::make_shared<platform::googlesignin::SimulatedGoogleSignIn>(folder / GoogleSignInFile), settings);
}

}  // namespace hub
