#include "platform/sdk/applovin/SimulatedMaxSdk.h"

namespace platform::applovin {

SimulatedMaxSdk::SimulatedMaxSdk(SimulatedMaxSettings settings) : settings_(std::move(settings)) {}

SimulatedMaxSdk::~SimulatedMaxSdk() {
    if (shown_) shown_->Dismiss();
}

MaxAdInfo SimulatedMaxSdk::Info(const std::string& adUnitId, const std::string& format) const {
    return MaxAdInfo{adUnitId, format, settings_.networkName, std::string(), settings_.revenue};
}

MaxErrorInfo SimulatedMaxSdk::Error(const SimulatedAnswer& answer) {
    return MaxErrorInfo{static_cast<MaxErrorCode>(answer.code), answer.message, answer.message};
}

void SimulatedMaxSdk::SetVerboseLogging(bool enabled) {
    answers_.Record("SetVerboseLogging", enabled ? "True" : "False");
}

void SimulatedMaxSdk::SetExtraParameter(const std::string& key, const std::string& value) {
    answers_.Record("SetExtraParameter", key + "=" + value);
}

void SimulatedMaxSdk::InitializeSdk() {
    delivery_.After(answers_.Next("Initialize"), [this] { OnSdkInitializedEvent.Raise(); });
}

void SimulatedMaxSdk::ShowMediationDebugger() { answers_.Record("ShowMediationDebugger"); }

void SimulatedMaxSdk::LoadInterstitial(const std::string& adUnitId) {
    const SimulatedAnswer answer = answers_.Next("LoadInterstitial", adUnitId);
    delivery_.After(answer, [this, answer, adUnitId] {
        if (!answer.Succeeds()) {
            Interstitial.OnAdLoadFailedEvent.Raise(adUnitId, Error(answer));
            return;
        }
        readyInterstitials_.insert(adUnitId);
        Interstitial.OnAdLoadedEvent.Raise(adUnitId, Info(adUnitId, "INTER"));
    });
}

bool SimulatedMaxSdk::IsInterstitialReady(const std::string& adUnitId) const {
    return readyInterstitials_.contains(adUnitId);
}

void SimulatedMaxSdk::ShowInterstitial(const std::string& adUnitId) {
    const SimulatedAnswer answer = answers_.Next("Show", "INTER:" + adUnitId);
    readyInterstitials_.erase(adUnitId);
    delivery_.After(answer, [this, answer, adUnitId] {
        const MaxAdInfo info = Info(adUnitId, "INTER");
        if (!answer.Succeeds()) {
            Interstitial.OnAdDisplayFailedEvent.Raise(adUnitId, Error(answer), info);
            return;
        }
        shown_ = std::make_shared<SimulatedAdPanel>(
            SimulatedAdPanel::Options{"Interstitial", settings_.countdownSeconds, settings_.autoClose}, nullptr,
            [this, adUnitId, info] {
                shown_.reset();
                Interstitial.OnAdHiddenEvent.Raise(adUnitId, info);
            });
        shown_->Open();
        Interstitial.OnAdRevenuePaidEvent.Raise(adUnitId, info);
    });
}

void SimulatedMaxSdk::LoadRewardedAd(const std::string& adUnitId) {
    const SimulatedAnswer answer = answers_.Next("LoadRewarded", adUnitId);
    delivery_.After(answer, [this, answer, adUnitId] {
        if (!answer.Succeeds()) {
            Rewarded.OnAdLoadFailedEvent.Raise(adUnitId, Error(answer));
            return;
        }
        readyRewarded_.insert(adUnitId);
        Rewarded.OnAdLoadedEvent.Raise(adUnitId, Info(adUnitId, "REWARDED"));
    });
}

bool SimulatedMaxSdk::IsRewardedAdReady(const std::string& adUnitId) const {
    return readyRewarded_.contains(adUnitId);
}

void SimulatedMaxSdk::ShowRewardedAd(const std::string& adUnitId) {
    const SimulatedAnswer answer = answers_.Next("Show", "REWARDED:" + adUnitId);
    readyRewarded_.erase(adUnitId);
    delivery_.After(answer, [this, answer, adUnitId] {
        const MaxAdInfo info = Info(adUnitId, "REWARDED");
        if (!answer.Succeeds()) {
            Rewarded.OnAdDisplayFailedEvent.Raise(adUnitId, Error(answer), info);
            return;
        }
        shown_ = std::make_shared<SimulatedAdPanel>(
            SimulatedAdPanel::Options{"Rewarded", settings_.countdownSeconds, settings_.autoClose},
            [this, adUnitId, info] { Rewarded.OnAdReceivedRewardEvent.Raise(adUnitId, MaxReward{"coins", 1}, info); },
            [this, adUnitId, info] {
                shown_.reset();
                Rewarded.OnAdHiddenEvent.Raise(adUnitId, info);
            });
        shown_->Open();
        Rewarded.OnAdDisplayedEvent.Raise(adUnitId, info);
        Rewarded.OnAdRevenuePaidEvent.Raise(adUnitId, info);
    });
}

void SimulatedMaxSdk::Place(BannerSlot& banner, MaxBannerPosition position) {
    const auto index = static_cast<int>(position);
    const float columns[3] = {0.0f, 0.5f, 1.0f};
    const int row = index >= 0 && index <= 8 ? index / 3 : 2;
    const int column = index >= 0 && index <= 8 ? index % 3 : 1;
    // Centered sits in the middle whatever its column says.
    banner.strip->Align(position == MaxBannerPosition::Centered ? 0.5f : columns[column], columns[row]);
}

void SimulatedMaxSdk::CreateBanner(const std::string& adUnitId, MaxBannerPosition position) {
    const SimulatedAnswer answer = answers_.Next("LoadBanner", adUnitId);
    BannerSlot& banner = banners_[adUnitId];
    banner.strip = std::make_unique<SimulatedBannerStrip>(settings_.bannerWidth, settings_.bannerHeight);
    Place(banner, position);
    delivery_.After(answer, [this, answer, adUnitId] {
        if (!answer.Succeeds()) {
            Banner.OnAdLoadFailedEvent.Raise(adUnitId, Error(answer));
            return;
        }
        banners_[adUnitId].loaded = true;
        Banner.OnAdLoadedEvent.Raise(adUnitId, Info(adUnitId, "BANNER"));
        ShowBannerIfReady(adUnitId);
    });
}

void SimulatedMaxSdk::SetBannerBackgroundColor(const std::string& adUnitId, MaxColor color) {
    answers_.Record("SetBannerBackgroundColor", adUnitId);
    banners_[adUnitId].color = color;
}

void SimulatedMaxSdk::ShowBanner(const std::string& adUnitId) {
    answers_.Record("ShowBanner", adUnitId);
    banners_[adUnitId].wanted = true;
    ShowBannerIfReady(adUnitId);
}

void SimulatedMaxSdk::ShowBannerIfReady(const std::string& adUnitId) {
    BannerSlot& banner = banners_[adUnitId];
    if (!banner.strip || !banner.loaded || !banner.wanted) return;
    banner.strip->SetVisible(true);
    if (banner.paid) return;
    banner.paid = true;
    Banner.OnAdRevenuePaidEvent.Raise(adUnitId, Info(adUnitId, "BANNER"));
}

void SimulatedMaxSdk::HideBanner(const std::string& adUnitId) {
    answers_.Record("HideBanner", adUnitId);
    BannerSlot& banner = banners_[adUnitId];
    banner.wanted = false;
    if (banner.strip) banner.strip->SetVisible(false);
}

void SimulatedMaxSdk::UpdateBannerPosition(const std::string& adUnitId, MaxBannerPosition position) {
    answers_.Record("UpdateBannerPosition", adUnitId + ":" + std::to_string(static_cast<int>(position)));
    BannerSlot& banner = banners_[adUnitId];
    if (banner.strip) Place(banner, position);
}

bool SimulatedMaxSdk::BannerVisible(const std::string& adUnitId) const {
    const auto found = banners_.find(adUnitId);
    return found != banners_.end() && found->second.strip && found->second.strip->Visible();
}

MaxColor SimulatedMaxSdk::BannerColor(const std::string& adUnitId) const {
    const auto found = banners_.find(adUnitId);
    return found != banners_.end() ? found->second.color : MaxColor{};
}

}  // namespace platform::applovin
