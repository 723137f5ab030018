#pragma once

#include <memory>
#include <string>

#include "platform/sdk/admob/IFullScreenAd.h"

namespace platform::admob {

class SimulatedMobileAds;

// What a simulated interstitial and rewarded ad share: its unit, its format
// and whether it may still be shown.
class SimulatedFullScreenAdState {
public:
    SimulatedFullScreenAdState(std::string adUnitId, std::string format, IFullScreenAd& events)
        : adUnitId_(std::move(adUnitId)), format_(std::move(format)), events_(events) {}

    const std::string& AdUnitId() const { return adUnitId_; }
    const std::string& Format() const { return format_; }
    IFullScreenAd& Events() { return events_; }
    bool Usable() const { return !shown_ && !destroyed_; }
    void MarkShown() { shown_ = true; }
    void MarkDestroyed() { destroyed_ = true; }

private:
    std::string adUnitId_;
    std::string format_;
    IFullScreenAd& events_;
    bool shown_ = false;
    bool destroyed_ = false;
};

template <typename Interface>
class SimulatedFullScreenAd : public Interface,
                              public SimulatedFullScreenAdState,
                              public std::enable_shared_from_this<SimulatedFullScreenAd<Interface>> {
public:
    SimulatedFullScreenAd(std::string adUnitId, std::string format, std::weak_ptr<SimulatedMobileAds> network)
        : SimulatedFullScreenAdState(std::move(adUnitId), std::move(format), *this),
          network_(std::move(network)) {}

    const std::string& AdUnitId() const override { return SimulatedFullScreenAdState::AdUnitId(); }
    bool CanShowAd() const override { return Usable(); }
    void Destroy() override { MarkDestroyed(); }

protected:
    std::weak_ptr<SimulatedMobileAds> network_;
};

class SimulatedInterstitialAd final : public SimulatedFullScreenAd<IInterstitialAd> {
public:
    using SimulatedFullScreenAd::SimulatedFullScreenAd;
    void Show() override;
};

class SimulatedRewardedAd final : public SimulatedFullScreenAd<IRewardedAd> {
public:
    using SimulatedFullScreenAd::SimulatedFullScreenAd;
    void Show(std::function<void(Reward)> rewardHandler) override;
};

}  // namespace platform::admob
