#pragma once

#include <functional>
#include <optional>
#include <string>

namespace hub {

// What the interstitial gate reads of how the app was installed: whether a
// referrer manager exists and calls the install paid traffic, its referrer,
// and whether the install is more than an hour old.
struct InterstitialGate {
    std::function<bool()> hasPaidReferrer;
    std::function<std::optional<std::string>()> referrerUrl;
    std::function<bool()> installedMoreThanOneHour;

    // The run's install attribution.
    static InterstitialGate FromInstallAttribution();
};

}  // namespace hub
