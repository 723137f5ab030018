/*
 * Holds the state behind a simulated ad SDK: scripted answers, the ad units that are ready, a slot
 * for each banner and the panel of the shown ad. The ad unit id ties the calls together, since
 * loading, readiness, showing and the banner map all go by it. Callers drive it through IMaxSdk,
 * while the accessors that are not overrides let them set answers and look at the outcome.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/sdk/SimulatedAdPanel.h"
#include "platform/sdk/SimulatedAnswer.h"
#include "platform/sdk/SimulatedBannerStrip.h"
#include "platform/sdk/applovin/IMaxSdk.h"

namespace platform::applovin {

// Declared outside SimulatedMaxSdk so that the constructor can default it with {}: the member
// initializers of a nested struct cannot be used before the enclosing class is complete.
struct SimulatedMaxSettings {
    std::string networkName = "AppLovin";
    double revenue = 0.002;
    double countdownSeconds = 5.0;
    bool autoClose = false;
    // With the height below this gives a shape of 6.4 to 1; changing one of the two alone changes
    // the shape.
    int bannerWidth = 480;
    int bannerHeight = 75;
};

// The mediation SDK, simulated: every call is logged and answered on the main
// thread as its answers say ("Initialize", "LoadInterstitial", "LoadRewarded",
// "LoadBanner", "Show"); a shown ad is a full-window panel, a banner a strip.
// An answer's code is the SDK's error code.
class SimulatedMaxSdk final : public IMaxSdk {
public:
    explicit SimulatedMaxSdk(SimulatedMaxSettings settings = {});
    ~SimulatedMaxSdk() override;
    // With the copies deleted there are no implicit moves either, so an instance stays at one
    // address for its whole life.
    SimulatedMaxSdk(const SimulatedMaxSdk&) = delete;
    SimulatedMaxSdk& operator=(const SimulatedMaxSdk&) = delete;

    // Gives the live object, so a change made through it reaches later calls; Calls() hands out a
    // separate list.
    SimulatedAnswers& Answers() { return answers_; }
    std::vector<std::string> Calls() const { return answers_.Calls(); }
    // Shares ownership: a panel obtained here stays alive while the caller holds it, even after
    // shown_ changes.
    std::shared_ptr<SimulatedAdPanel> ShownPanel() const { return shown_; }
    bool BannerVisible(const std::string& adUnitId) const;
    MaxColor BannerColor(const std::string& adUnitId) const;

    void SetVerboseLogging(bool enabled) override;
    void SetExtraParameter(const std::string& key, const std::string& value) override;
    void InitializeSdk() override;
    void ShowMediationDebugger() override;
    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;
    void CreateBanner(const std::string& adUnitId, MaxBannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, MaxColor color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void UpdateBannerPosition(const std::string& adUnitId, MaxBannerPosition position) override;

private:
    // The owned strip makes a slot movable but not copyable, so it has to be built in place or
    // moved into the map.
    struct BannerSlot {
        std::unique_ptr<SimulatedBannerStrip> strip;
        MaxColor color;
        bool loaded = false;
        bool wanted = false;
        bool paid = false;
    };

    MaxAdInfo Info(const std::string& adUnitId, const std::string& format) const;
    static MaxErrorInfo Error(const SimulatedAnswer& answer);
    void Place(BannerSlot& banner, MaxBannerPosition position);
    void ShowBannerIfReady(const std::string& adUnitId);

    SimulatedMaxSettings settings_;
    SimulatedAnswers answers_;
    SimulatedDelivery delivery_;
    // Kept apart from the rewarded ids, so one kind being ready says nothing about the other; an
    // id added twice is held once.
    std::set<std::string> readyInterstitials_;
    std::set<std::string> readyRewarded_;
    std::map<std::string, BannerSlot> banners_;
    std::shared_ptr<SimulatedAdPanel> shown_;
};

}  // namespace platform::applovin
