#include "hub/ads/InterstitialGate.h"

#include "hub/analytics/AndroidInstallInfo.h"
#include "hub/analytics/PlayInstallReferrerManager.h"

namespace hub {

InterstitialGate InterstitialGate::FromInstallAttribution() {
    // The manager is looked up at each question: it is made at boot, after the
    // director may already exist, and without one nothing is paid traffic.
    return InterstitialGate{
        [] {
            auto* manager = PlayInstallReferrerManager::Instance();
            return manager != nullptr && manager->HasReferrer();
        },
        []() -> std::optional<std::string> {
            auto* manager = PlayInstallReferrerManager::Instance();
            if (manager == nullptr) return std::nullopt;
            return manager->ReferrerUrl();
        },
        [] { return AndroidInstallInfo::IsInstalledMoreThanOneHour(); }};
}

}  // namespace hub
