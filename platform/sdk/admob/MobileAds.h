#pragma once

#include <memory>
#include <string>

#include "platform/sdk/admob/SimulatedMobileAds.h"

namespace platform::admob {

// The process's one ad network client, as the vendor library is a singleton.
// Here it is the simulation.
class MobileAds {
public:
    // Made on first use from the resources file `settingsFile` (the built-in
    // defaults when it is missing or unreadable).
    static std::shared_ptr<SimulatedMobileAds> Instance(const std::string& settingsFile);
    static void SetInstance(std::shared_ptr<SimulatedMobileAds> network);
};

}  // namespace platform::admob
