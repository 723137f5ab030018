#include "platform/sdk/admob/SimulatedFullScreenAd.h"

#include "platform/sdk/admob/SimulatedMobileAds.h"

namespace platform::admob {

void SimulatedInterstitialAd::Show() {
    if (const auto network = network_.lock()) network->Show(shared_from_this(), {});
}

void SimulatedRewardedAd::Show(std::function<void(Reward)> rewardHandler) {
    if (const auto network = network_.lock()) network->Show(shared_from_this(), std::move(rewardHandler));
}

}  // namespace platform::admob
