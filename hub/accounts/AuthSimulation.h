#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "hub/accounts/AuthDirector.h"
#include "hub/core/HubSettings.h"

namespace hub {

// The identity services of the desktop build are simulations; their signed-in
// users are kept in files of `folder` (the persistent data folder), so they
// outlive the process as on a phone.
struct AuthSimulation {
    static constexpr std::string_view FirebaseAuthFile = "FirebaseAuthSimulation.json";
    static constexpr std::string_view GoogleSignInFile = "GoogleSignInSimulation.json";

    static std::shared_ptr<AuthDirector> MakeAuthDirector(const HubSettings& settings,
                                                          const std::filesystem::path& folder);
};

}  // namespace hub
