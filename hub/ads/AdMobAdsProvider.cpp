#include "hub/ads/AdMobAdsProvider.h"

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/scene/Screen.h"

namespace hub {

namespace {

using framework::Log;
using platform::LogType;
namespace admob = platform::admob;

void AdsLog(const std::string& text, LogType type = LogType::Log) {
    Log::Marked("Ads", text, Log::Color::Yellow, nullptr, type);
}

AdInfo PaidInfo(const std::string& unitId, const admob::AdValue& value, const char* format) {
    return AdInfo{"AdMob", "Google", unitId, std::string(), value.CurrencyCode,
                  static_cast<double>(value.Value) / 1'000'000.0, format};
}

// The handlers attached to one shown ad, so that closing or failing detaches all three.
struct Attached {
    platform::Subscription closed = 0;
    platform::Subscription paid = 0;
    platform::Subscription failed = 0;

    void Detach(admob::IFullScreenAd& ad) const {
        ad.OnAdFullScreenContentClosed.Remove(closed);
        ad.OnAdPaid.Remove(paid);
        ad.OnAdFullScreenContentFailed.Remove(failed);
    }
};

}  // namespace

template <typename F>
auto AdMobAdsProvider::Guarded(F f) {
    return [life = std::weak_ptr<int>(_life), f = std::move(f)](auto&&... args) mutable {
        if (life.expired()) return;
        f(std::forward<decltype(args)>(args)...);
    };
}

AdMobAdsProvider::AdMobAdsProvider(std::shared_ptr<admob::IMobileAds> mobileAds,
                                   std::shared_ptr<admob::IConsentInformation> consent, AdUnitIds units)
    : _mobileAds(std::move(mobileAds)), _consent(std::move(consent)), _units(std::move(units)) {
    _mobileAds->SetRaiseAdEventsOnMainThread(true);
    Initialize();
}

AdMobAdsProvider::~AdMobAdsProvider() {
    _life.reset();
    if (_bannerView) _bannerView->Destroy();
    if (_interstitialAd) _interstitialAd->Destroy();
    if (_rewardedAd) _rewardedAd->Destroy();
}

void AdMobAdsProvider::Initialize() {
    if (_consent->CanRequestAds()) {
        StartNetwork();
        return;
    }
    // The first run's consent flow starts the network itself when it ends.
    if (_consentRunning) return;
    _consentRunning = true;
    _consent->Update(Guarded([this](std::optional<admob::FormError> error) {
        if (error) {
            _consentRunning = false;
            AdsLog(fmt::format("UMP update error: {}", error->Message), LogType::Warning);
            return;
        }
        AdsLog(fmt::format("UMP Update finished. Status = {}", platform::ToString(_consent->Status())));
        if (_consent->Status() != admob::ConsentStatus::Required || _consent->CanRequestAds()) {
            _consentRunning = false;
            StartNetwork();
            return;
        }
        _consent->LoadAndShowConsentFormIfRequired(Guarded([this](std::optional<admob::FormError> formError) {
            _consentRunning = false;
            if (formError) {
                AdsLog("UMP error: " + formError->Message, LogType::Warning);
                return;
            }
            AdsLog("UMP Consent form complete");
            if (_consent->CanRequestAds()) StartNetwork();
        }));
    }));
    _consent->ShowPrivacyOptionsForm(Guarded([](std::optional<admob::FormError> error) {
        if (error)
            AdsLog(fmt::format("UMP privacy error: message={}; code={}", error->Message, error->ErrorCode),
                   LogType::Error);
    }));
}

void AdMobAdsProvider::StartNetwork() {
    _mobileAds->Initialize(Guarded([this](std::optional<admob::InitializationStatus> status) {
        if (!status) {
            AdsLog("Initialization failed", LogType::Warning);
            return;
        }
        std::string entries;
        for (const auto& [name, state] : status->Adapters) {
            if (!entries.empty()) entries += "; ";
            entries += fmt::format("{}: {}", name, state == admob::AdapterState::Ready ? "Ready" : "NotReady");
        }
        if (!platform::Application::IsEditor()) AdsLog("Adapters: " + entries);
        LoadInterstitial();
        LoadRewarded();
    }));
}

void AdMobAdsProvider::LoadInterstitial() {
    if (_units.InterstitialAdUnitId.empty()) return;
    if (_interstitialAd) {
        _interstitialAd->Destroy();
        _interstitialAd.reset();
    }
    const std::uint64_t load = ++_interstitialLoads;
    _mobileAds->LoadInterstitial(
        _units.InterstitialAdUnitId,
        Guarded([this, load](std::shared_ptr<admob::IInterstitialAd> ad, std::optional<admob::AdError> error) {
            if (!ad || error) {
                AdsLog("Interstitial failed to load: " + (error ? error->Message : std::string()),
                       LogType::Warning);
                return;
            }
            if (load != _interstitialLoads) {
                ad->Destroy();
                return;
            }
            if (_interstitialAd) _interstitialAd->Destroy();
            _interstitialAd = std::move(ad);
        }));
}

void AdMobAdsProvider::LoadRewarded() {
    if (_units.RewardedAdUnitId.empty()) return;
    if (_rewardedAd) {
        _rewardedAd->Destroy();
        _rewardedAd.reset();
    }
    const std::uint64_t load = ++_rewardedLoads;
    _mobileAds->LoadRewarded(
        _units.RewardedAdUnitId,
        Guarded([this, load](std::shared_ptr<admob::IRewardedAd> ad, std::optional<admob::AdError> error) {
            if (!ad || error) {
                AdsLog("Rewarded failed to load: " + (error ? error->Message : std::string()), LogType::Warning);
                return;
            }
            if (load != _rewardedLoads) {
                ad->Destroy();
                return;
            }
            if (_rewardedAd) _rewardedAd->Destroy();
            _rewardedAd = std::move(ad);
        }));
}

void AdMobAdsProvider::ShowInterstitial(Action interstitialFinish, AdInfoAction interstitialPaidEvent,
                                        ErrorInfoAction interstitialError) {
    if (!_interstitialAd || !_interstitialAd->CanShowAd()) {
        // Answered, so a game waiting for its interstitial goes on.
        if (interstitialError) interstitialError(ErrorInfo{"Interstitial not ready"});
        LoadInterstitial();
        return;
    }
    const auto ad = _interstitialAd;
    // The ad's own events hold it weakly: an ad that is never closed is not kept by them.
    const std::weak_ptr<admob::IInterstitialAd> weakAd = ad;
    const auto attached = std::make_shared<Attached>();
    attached->closed = ad->OnAdFullScreenContentClosed.Add(
        Guarded([this, weakAd, attached, finish = std::move(interstitialFinish)] {
            if (const auto shown = weakAd.lock()) attached->Detach(*shown);
            if (finish) finish();
            LoadInterstitial();
        }));
    attached->paid = ad->OnAdPaid.Add(
        Guarded([unit = ad->AdUnitId(), paid = std::move(interstitialPaidEvent)](admob::AdValue value) {
            if (paid) paid(PaidInfo(unit, value, "Interstitial"));
        }));
    attached->failed = ad->OnAdFullScreenContentFailed.Add(
        Guarded([this, weakAd, attached, error = std::move(interstitialError)](admob::AdError failure) {
            if (const auto shown = weakAd.lock()) attached->Detach(*shown);
            if (error) error(ErrorInfo{failure.Message});
            LoadInterstitial();
        }));
    ad->Show();
}

void AdMobAdsProvider::ShowRewardedAd(Action onAdStarted, Action rewardedFinish, AdInfoAction onAdWatched,
                                      Action onAdDisplayFailed) {
    if (!_rewardedAd || !_rewardedAd->CanShowAd()) {
        if (onAdDisplayFailed) onAdDisplayFailed();
        LoadRewarded();
        return;
    }
    if (onAdStarted) onAdStarted();
    const auto ad = _rewardedAd;
    const auto attached = std::make_shared<Attached>();
    // Watched runs once per ad, when the reward is earned, carrying the
    // impression's revenue when the paid event came first: one revenue record.
    struct Watch {
        AdInfoAction watched;
        std::optional<AdInfo> paid;
        bool reported = false;
    };
    const auto watch = std::make_shared<Watch>(Watch{std::move(onAdWatched), std::nullopt, false});
    const std::weak_ptr<admob::IRewardedAd> weakAd = ad;
    attached->closed = ad->OnAdFullScreenContentClosed.Add(
        Guarded([this, weakAd, attached, finish = std::move(rewardedFinish)] {
            if (const auto shown = weakAd.lock()) attached->Detach(*shown);
            if (finish) finish();
            LoadRewarded();
        }));
    attached->paid = ad->OnAdPaid.Add(Guarded([unit = ad->AdUnitId(), watch](admob::AdValue value) {
        watch->paid = PaidInfo(unit, value, "Rewarded");
    }));
    attached->failed = ad->OnAdFullScreenContentFailed.Add(
        Guarded([this, weakAd, attached, failed = std::move(onAdDisplayFailed)](admob::AdError) {
            if (const auto shown = weakAd.lock()) attached->Detach(*shown);
            if (failed) failed();
            LoadRewarded();
        }));
    ad->Show([unit = ad->AdUnitId(), watch](admob::Reward reward) {
        if (watch->reported) return;
        watch->reported = true;
        AdInfo info =
            watch->paid.value_or(AdInfo{"AdMob", "Google", unit, std::string(), reward.Type, 0.0, "Rewarded"});
        if (watch->watched) watch->watched(std::move(info));
    });
}

void AdMobAdsProvider::ShowBanner(AdInfoAction interstitialPaidEvent, ErrorInfoAction interstitialError) {
    if (_units.BannerAdUnitId.empty()) return;
    if (_bannerView) {
        _bannerView->Destroy();
        _bannerView.reset();
    }
    const bool custom = _pendingBannerPosition == BannerPosition::CenterLeft ||
                        _pendingBannerPosition == BannerPosition::CenterRight;
    _bannerView = _mobileAds->CreateBanner(_units.BannerAdUnitId, admob::AdSize::Banner(),
                                           custom ? admob::AdPosition::Center
                                                  : ToAdPosition(_pendingBannerPosition));
    const std::string unitId = _units.BannerAdUnitId;
    _bannerView->OnAdPaid.Add(Guarded([unitId, paid = std::move(interstitialPaidEvent)](admob::AdValue value) {
        if (paid) paid(PaidInfo(unitId, value, "Banner"));
    }));
    _bannerView->OnBannerAdLoadFailed.Add(Guarded([error = std::move(interstitialError)](admob::AdError failure) {
        if (error) error(ErrorInfo{failure.Message});
    }));
    _bannerView->LoadAd();
    if (custom) ApplyCustomPosition();
}

void AdMobAdsProvider::HideBanner() {
    if (_bannerView) _bannerView->Hide();
}

void AdMobAdsProvider::SetBannerPosition(BannerPosition position) {
    _pendingBannerPosition = position;
    if (!_bannerView) return;
    if (position == BannerPosition::CenterLeft || position == BannerPosition::CenterRight)
        ApplyCustomPosition();
    else
        _bannerView->SetPosition(ToAdPosition(position));
}

void AdMobAdsProvider::ApplyCustomPosition() {
    const auto width = static_cast<int>(_bannerView->GetWidthInPixels());
    const auto height = static_cast<int>(_bannerView->GetHeightInPixels());
    int x = 0;
    switch (_pendingBannerPosition) {
        case BannerPosition::CenterLeft: x = 0; break;
        case BannerPosition::CenterRight: x = platform::Screen::Width() - width; break;
        default: throw platform::ArgumentOutOfRangeException("position");
    }
    const int y = std::max(0, platform::Screen::Height() / 2 - height / 2);
    _bannerView->SetPosition(x, y);
}

void AdMobAdsProvider::ShowDebugger() {
    _mobileAds->OpenAdInspector(Guarded([](std::optional<admob::AdError> error) {
        if (error)
            AdsLog("AdMob AdInspector closed with error: " + error->Message, LogType::Warning);
        else
            AdsLog("AdMob AdInspector closed");
    }));
}

admob::AdPosition AdMobAdsProvider::ToAdPosition(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopLeft: return admob::AdPosition::TopLeft;
        case BannerPosition::TopCenter: return admob::AdPosition::Top;
        case BannerPosition::TopRight: return admob::AdPosition::TopRight;
        case BannerPosition::Centered:
        case BannerPosition::CenterLeft:
        case BannerPosition::CenterRight: return admob::AdPosition::Center;
        case BannerPosition::BottomLeft: return admob::AdPosition::BottomLeft;
        case BannerPosition::BottomCenter: return admob::AdPosition::Bottom;
        case BannerPosition::BottomRight: return admob::AdPosition::BottomRight;
    }
    return admob::AdPosition::Bottom;
}

}  // namespace hub
