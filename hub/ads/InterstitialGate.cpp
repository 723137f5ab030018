#include "hub/ads/InterstitialGate.h"

namespace hub {

InterstitialGate InterstitialGate::FromInstallAttribution() {
    // Until install attribution is resolved there is no referrer manager and the
    // install age is unknown, which counts as more than an hour.
    return InterstitialGate{[] { return false; }, [] { return std::optional<std::string>(); },
                            [] { return true; }};
}

}  // namespace hub
