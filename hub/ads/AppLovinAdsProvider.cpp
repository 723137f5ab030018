#include "hub/ads/AppLovinAdsProvider.h"

#include <algorithm>
#include <cmath>

#include "framework/log/Log.h"
#include "platform/engine/Application.h"
#include "platform/tasks/FrameAwaiters.h"
#include "platform/tasks/Task.h"

namespace hub {

namespace {

using framework::Log;
namespace max = platform::applovin;

void Write(const std::string& text) { Log::Write(text); }

// Lines the SDK's own console already shows in the editor.
void WriteOutsideEditor(const std::string& text) {
    if (!platform::Application::IsEditor()) Write(text);
}

platform::Task<> RunAfter(double seconds, std::function<void()> action, std::weak_ptr<int> life) {
    co_await platform::Delay(seconds);
    // The adapter may be gone by then.
    if (!life.expired()) action();
}

std::string CodeName(const max::MaxErrorInfo& error) { return platform::ToString(error.Code); }

}  // namespace

AppLovinAdsProvider::AppLovinAdsProvider(std::shared_ptr<max::IMaxSdk> sdk, AdUnitIds units)
    : _sdk(std::move(sdk)), _units(std::move(units)) {
    _sdk->SetVerboseLogging(false);
    _sdk->SetExtraParameter("disable_all_logs", "True");
    _sdk->OnSdkInitializedEvent.Add([this, life = std::weak_ptr<int>(_life)] {
        if (!life.expired()) OnSdkInitialized();
    });
}

AppLovinAdsProvider::~AppLovinAdsProvider() { _life.reset(); }

double AppLovinAdsProvider::RetryDelaySeconds(int attempts) {
    return std::pow(2.0, std::min(6, attempts));
}

void AppLovinAdsProvider::CallAfter(double seconds, Action action) {
    RunAfter(seconds, std::move(action), _life).Forget();
}

AdInfo AppLovinAdsProvider::RevenueInfo(const max::MaxAdInfo& info) const {
    return AdInfo{"applovin_max_sdk", info.NetworkName, info.AdUnitIdentifier, info.Placement, "USD",
                  info.Revenue, info.AdFormat};
}

void AppLovinAdsProvider::Initialize() { _sdk->InitializeSdk(); }

void AppLovinAdsProvider::ShowDebugger() { _sdk->ShowMediationDebugger(); }

void AppLovinAdsProvider::OnSdkInitialized() {
    WriteOutsideEditor("[ZirOZA] MAX SDK Initialized");
    InitializeInterstitialAds();
    InitializeBannerAds();
}

template <typename... Args, typename F>
static auto Alive(std::weak_ptr<int> life, F f) {
    return [life = std::move(life), f = std::move(f)](Args... args) {
        if (!life.expired()) f(args...);
    };
}

void AppLovinAdsProvider::InitializeInterstitialAds() {
    auto& events = _sdk->Interstitial;
    events.OnAdLoadedEvent.Add(Alive<std::string, max::MaxAdInfo>(_life, [this](std::string, max::MaxAdInfo) {
        WriteOutsideEditor("Interstitial loaded");
        interstitialRetryAttempt = 0;
    }));
    events.OnAdLoadFailedEvent.Add(
        Alive<std::string, max::MaxErrorInfo>(_life, [this](std::string, max::MaxErrorInfo error) {
            ++interstitialRetryAttempt;
            const double delay = RetryDelaySeconds(interstitialRetryAttempt);
            Write("Interstitial failed to load with error code: " + CodeName(error));
            if (_interstitialError) _interstitialError(ErrorInfo{error.AdLoadFailureInfo});
            CallAfter(delay, [this] { LoadInterstitial(); });
        }));
    events.OnAdDisplayFailedEvent.Add(Alive<std::string, max::MaxErrorInfo, max::MaxAdInfo>(
        _life, [this](std::string, max::MaxErrorInfo error, max::MaxAdInfo) {
            if (_interstitialError) _interstitialError(ErrorInfo{error.AdLoadFailureInfo});
            Write("Interstitial failed to display with error code: " + CodeName(error));
            LoadInterstitial();
        }));
    events.OnAdHiddenEvent.Add(Alive<std::string, max::MaxAdInfo>(_life, [this](std::string, max::MaxAdInfo) {
        WriteOutsideEditor("Interstitial dismissed");
        if (_interstitialFinish) _interstitialFinish();
        LoadInterstitial();
    }));
    events.OnAdRevenuePaidEvent.Add(
        Alive<std::string, max::MaxAdInfo>(_life, [this](std::string, max::MaxAdInfo info) {
            Write("Interstitial revenue paid");
            if (_interstitialPaidEvent) _interstitialPaidEvent(RevenueInfo(info));
        }));
    LoadInterstitial();
}

void AppLovinAdsProvider::InitializeRewardedAds() {
    auto& events = _sdk->Rewarded;
    events.OnAdLoadedEvent.Add(Alive<std::string, max::MaxAdInfo>(_life, [this](std::string, max::MaxAdInfo) {
        Write("Rewarded ad loaded");
        rewardedRetryAttempt = 0;
    }));
    events.OnAdLoadFailedEvent.Add(
        Alive<std::string, max::MaxErrorInfo>(_life, [this](std::string, max::MaxErrorInfo error) {
            ++rewardedRetryAttempt;
            const double delay = RetryDelaySeconds(rewardedRetryAttempt);
            Write("Rewarded ad failed to load with error code: " + CodeName(error));
            CallAfter(delay, [this] { LoadRewardedAd(); });
        }));
    events.OnAdDisplayFailedEvent.Add(Alive<std::string, max::MaxErrorInfo, max::MaxAdInfo>(
        _life, [this](std::string, max::MaxErrorInfo error, max::MaxAdInfo) {
            if (auto failed = std::exchange(_onAdDisplayFailedCallback, nullptr)) failed();
            Write("Rewarded ad failed to display with error code: " + CodeName(error));
            LoadRewardedAd();
        }));
    events.OnAdDisplayedEvent.Add(Alive<std::string, max::MaxAdInfo>(_life, [this](std::string, max::MaxAdInfo) {
        if (auto started = std::exchange(_onAdStartedCallback, nullptr)) started();
        Write("Rewarded ad displayed");
    }));
    events.OnAdClickedEvent.Add(Alive<std::string, max::MaxAdInfo>(
        _life, [](std::string, max::MaxAdInfo) { Write("Rewarded ad clicked"); }));
    events.OnAdHiddenEvent.Add(Alive<std::string, max::MaxAdInfo>(_life, [this](std::string, max::MaxAdInfo) {
        Write("Rewarded ad dismissed");
        if (_rewardedFinish) _rewardedFinish();
        LoadRewardedAd();
    }));
    events.OnAdReceivedRewardEvent.Add(Alive<std::string, max::MaxReward, max::MaxAdInfo>(
        _life, [this](std::string, max::MaxReward, max::MaxAdInfo info) {
            AdInfo reward;
            reward.NetworkName = info.NetworkName;
            reward.Revenue = info.Revenue;
            if (_rewardedCallback) _rewardedCallback(std::move(reward));
            Write("Rewarded ad received reward");
        }));
    events.OnAdRevenuePaidEvent.Add(Alive<std::string, max::MaxAdInfo>(
        _life, [](std::string, max::MaxAdInfo) { Write("Rewarded ad revenue paid"); }));
    LoadRewardedAd();
}

void AppLovinAdsProvider::InitializeBannerAds() {
    auto& events = _sdk->Banner;
    events.OnAdLoadedEvent.Add(Alive<std::string, max::MaxAdInfo>(
        _life, [](std::string, max::MaxAdInfo) { WriteOutsideEditor("Banner ad loaded"); }));
    events.OnAdLoadFailedEvent.Add(
        Alive<std::string, max::MaxErrorInfo>(_life, [this](std::string, max::MaxErrorInfo error) {
            if (_bannerError) _bannerError(ErrorInfo{error.AdLoadFailureInfo});
            Write("Banner ad failed to load with error code: " + CodeName(error));
        }));
    events.OnAdClickedEvent.Add(Alive<std::string, max::MaxAdInfo>(
        _life, [](std::string, max::MaxAdInfo) { Write("Banner ad clicked"); }));
    events.OnAdRevenuePaidEvent.Add(
        Alive<std::string, max::MaxAdInfo>(_life, [this](std::string, max::MaxAdInfo info) {
            Write("Banner ad revenue paid");
            if (_bannerPaidEvent) _bannerPaidEvent(RevenueInfo(info));
        }));
    _sdk->CreateBanner(_units.BannerAdUnitId, max::MaxBannerPosition::TopCenter);
    _sdk->SetBannerBackgroundColor(_units.BannerAdUnitId, max::MaxColor{0.0f, 0.0f, 0.0f, 1.0f});
}

void AppLovinAdsProvider::LoadInterstitial() { _sdk->LoadInterstitial(_units.InterstitialAdUnitId); }

void AppLovinAdsProvider::LoadRewardedAd() { _sdk->LoadRewardedAd(_units.RewardedAdUnitId); }

void AppLovinAdsProvider::ShowInterstitial(Action interstitialFinish, AdInfoAction interstitialPaidEvent,
                                           ErrorInfoAction interstitialError) {
    _interstitialFinish = std::move(interstitialFinish);
    _interstitialPaidEvent = std::move(interstitialPaidEvent);
    _interstitialError = std::move(interstitialError);
    if (_sdk->IsInterstitialReady(_units.InterstitialAdUnitId)) _sdk->ShowInterstitial(_units.InterstitialAdUnitId);
}

void AppLovinAdsProvider::ShowRewardedAd(Action onAdStarted, Action rewardedFinish, AdInfoAction onAdWatched,
                                         Action onAdDisplayFailed) {
    if (!_sdk->IsRewardedAdReady(_units.RewardedAdUnitId)) {
        if (onAdDisplayFailed) onAdDisplayFailed();
        return;
    }
    _onAdStartedCallback = std::move(onAdStarted);
    _rewardedFinish = std::move(rewardedFinish);
    _rewardedCallback = std::move(onAdWatched);
    _onAdDisplayFailedCallback = std::move(onAdDisplayFailed);
    _sdk->ShowRewardedAd(_units.RewardedAdUnitId);
}

void AppLovinAdsProvider::ShowBanner(AdInfoAction interstitialPaidEvent, ErrorInfoAction interstitialError) {
    _bannerPaidEvent = std::move(interstitialPaidEvent);
    _bannerError = std::move(interstitialError);
    if (!isBannerShowing) _sdk->ShowBanner(_units.BannerAdUnitId);
    isBannerShowing = true;
}

void AppLovinAdsProvider::HideBanner() {
    if (isBannerShowing) _sdk->HideBanner(_units.BannerAdUnitId);
    isBannerShowing = false;
}

void AppLovinAdsProvider::ToggleBannerVisibility() {
    if (isBannerShowing)
        _sdk->HideBanner(_units.BannerAdUnitId);
    else
        _sdk->ShowBanner(_units.BannerAdUnitId);
    isBannerShowing = !isBannerShowing;
}

void AppLovinAdsProvider::SetBannerPosition(BannerPosition position) {
    _sdk->UpdateBannerPosition(_units.BannerAdUnitId, static_cast<max::MaxBannerPosition>(position));
}

}  // namespace hub
