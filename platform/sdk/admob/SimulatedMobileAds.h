#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/SimulatedAdPanel.h"
#include "platform/sdk/SimulatedAnswer.h"
#include "platform/sdk/admob/IConsentInformation.h"
#include "platform/sdk/admob/IMobileAds.h"
#include "platform/sdk/admob/SimulatedAdNetworkSettings.h"

namespace platform::admob {

class SimulatedBannerView;
class SimulatedFullScreenAdState;

// The ad network and its consent SDK, simulated: every call is logged and
// answered on the main thread as the settings (or an answer queued by a test)
// say; a shown ad is a full-window panel and a banner a strip that a person
// sees on the desktop.
class SimulatedMobileAds final : public IMobileAds,
                                 public IConsentInformation,
                                 public std::enable_shared_from_this<SimulatedMobileAds> {
public:
    explicit SimulatedMobileAds(SimulatedAdNetworkSettings settings = {});
    ~SimulatedMobileAds() override;
    SimulatedMobileAds(const SimulatedMobileAds&) = delete;
    SimulatedMobileAds& operator=(const SimulatedMobileAds&) = delete;

    SimulatedAnswers& Answers() { return answers_; }
    const SimulatedAdNetworkSettings& Settings() const { return settings_; }
    std::vector<std::string> Calls() const { return answers_.Calls(); }

    void SetRaiseAdEventsOnMainThread(bool value) override;
    void Initialize(std::function<void(std::optional<InitializationStatus>)> onInitialized) override;
    void OpenAdInspector(std::function<void(std::optional<AdError>)> onClosed) override;
    void LoadInterstitial(const std::string& adUnitId, LoadedInterstitial onLoaded) override;
    void LoadRewarded(const std::string& adUnitId, LoadedRewarded onLoaded) override;
    std::shared_ptr<IBannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                              AdPosition position) override;

    bool CanRequestAds() const override { return canRequestAds_; }
    ConsentStatus Status() const override { return status_; }
    void Update(FormCallback onUpdated) override;
    void ShowPrivacyOptionsForm(FormCallback onDismissed) override;
    void LoadAndShowConsentFormIfRequired(FormCallback onDone) override;

    // The panel of the full-screen ad on show, if any.
    std::shared_ptr<SimulatedAdPanel> ShownPanel() const { return shown_; }
    // Ads handed out and neither destroyed nor shown yet.
    int LiveAds() const;
    // The banner made last, if any.
    std::shared_ptr<SimulatedBannerView> LastBanner() const { return lastBanner_.lock(); }

    // Used by the simulated ads.
    void Show(const std::shared_ptr<SimulatedFullScreenAdState>& ad, std::function<void(Reward)> onReward);
    SimulatedDelivery& Delivery() { return delivery_; }

private:
    template <typename Ad, typename Callback>
    void Load(const std::string& operation, const std::string& adUnitId, Callback onLoaded);

    SimulatedAdNetworkSettings settings_;
    SimulatedAnswers answers_;
    SimulatedDelivery delivery_;
    bool canRequestAds_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    std::shared_ptr<SimulatedAdPanel> shown_;
    std::vector<std::weak_ptr<SimulatedFullScreenAdState>> handedOut_;
    std::weak_ptr<SimulatedBannerView> lastBanner_;
};

}  // namespace platform::admob
