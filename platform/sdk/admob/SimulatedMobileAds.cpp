#include "platform/sdk/admob/SimulatedMobileAds.h"

#include <algorithm>

#include "platform/sdk/admob/SimulatedBannerView.h"
#include "platform/sdk/admob/SimulatedFullScreenAd.h"

namespace platform::admob {

namespace {

std::optional<AdError> ErrorOf(const SimulatedAnswer& answer) {
    if (answer.Succeeds()) return std::nullopt;
    return AdError{answer.code, answer.message};
}

std::optional<FormError> FormErrorOf(const SimulatedAnswer& answer) {
    if (answer.Succeeds()) return std::nullopt;
    return FormError{answer.code, answer.message};
}

}  // namespace

SimulatedMobileAds::SimulatedMobileAds(SimulatedAdNetworkSettings settings)
    : settings_(std::move(settings)), canRequestAds_(settings_.canRequestAds) {
    for (const auto& [operation, answer] : settings_.answers) answers_.SetDefault(operation, answer);
}

SimulatedMobileAds::~SimulatedMobileAds() {
    if (shown_) shown_->Dismiss();
}

void SimulatedMobileAds::SetRaiseAdEventsOnMainThread(bool value) {
    answers_.Record("SetRaiseAdEventsOnMainThread", value ? "True" : "False");
}

void SimulatedMobileAds::Initialize(std::function<void(std::optional<InitializationStatus>)> onInitialized) {
    const SimulatedAnswer answer = answers_.Next("Initialize");
    delivery_.After(answer, [answer, adapters = settings_.adapters, onInitialized = std::move(onInitialized)] {
        if (!onInitialized) return;
        if (answer.Succeeds())
            onInitialized(InitializationStatus{adapters});
        else
            onInitialized(std::nullopt);
    });
}

void SimulatedMobileAds::OpenAdInspector(std::function<void(std::optional<AdError>)> onClosed) {
    const SimulatedAnswer answer = answers_.Next("AdInspector");
    delivery_.After(answer, [answer, onClosed = std::move(onClosed)] {
        if (onClosed) onClosed(ErrorOf(answer));
    });
}

template <typename Ad, typename Callback>
void SimulatedMobileAds::Load(const std::string& operation, const std::string& adUnitId, Callback onLoaded) {
    const SimulatedAnswer answer = answers_.Next(operation, adUnitId);
    const std::string format = operation == "LoadRewarded" ? "Rewarded" : "Interstitial";
    delivery_.After(answer, [this, answer, adUnitId, format, onLoaded = std::move(onLoaded)] {
        if (!answer.Succeeds()) {
            if (onLoaded) onLoaded(nullptr, ErrorOf(answer));
            return;
        }
        auto ad = std::make_shared<Ad>(adUnitId, format, weak_from_this());
        handedOut_.push_back(ad);
        if (onLoaded) onLoaded(ad, std::nullopt);
    });
}

void SimulatedMobileAds::LoadInterstitial(const std::string& adUnitId, LoadedInterstitial onLoaded) {
    Load<SimulatedInterstitialAd>("LoadInterstitial", adUnitId, std::move(onLoaded));
}

void SimulatedMobileAds::LoadRewarded(const std::string& adUnitId, LoadedRewarded onLoaded) {
    Load<SimulatedRewardedAd>("LoadRewarded", adUnitId, std::move(onLoaded));
}

std::shared_ptr<IBannerView> SimulatedMobileAds::CreateBanner(const std::string& adUnitId, AdSize size,
                                                              AdPosition position) {
    answers_.Record("CreateBanner", adUnitId + ":" + std::to_string(static_cast<int>(position)));
    (void)size;
    auto banner = std::make_shared<SimulatedBannerView>(adUnitId, position, settings_.bannerWidth,
                                                        settings_.bannerHeight, weak_from_this());
    lastBanner_ = banner;
    return banner;
}

void SimulatedMobileAds::Update(FormCallback onUpdated) {
    const SimulatedAnswer answer = answers_.Next("ConsentUpdate");
    delivery_.After(answer, [this, answer, onUpdated = std::move(onUpdated)] {
        if (answer.Succeeds()) status_ = settings_.statusAfterUpdate;
        if (onUpdated) onUpdated(FormErrorOf(answer));
    });
}

void SimulatedMobileAds::ShowPrivacyOptionsForm(FormCallback onDismissed) {
    const SimulatedAnswer answer = answers_.Next("PrivacyForm");
    delivery_.After(answer, [answer, onDismissed = std::move(onDismissed)] {
        if (onDismissed) onDismissed(FormErrorOf(answer));
    });
}

void SimulatedMobileAds::LoadAndShowConsentFormIfRequired(FormCallback onDone) {
    const SimulatedAnswer answer = answers_.Next("ConsentForm");
    delivery_.After(answer, [this, answer, onDone = std::move(onDone)] {
        if (answer.Succeeds() && status_ == ConsentStatus::Required) {
            status_ = ConsentStatus::Obtained;
            canRequestAds_ = true;
        }
        if (onDone) onDone(FormErrorOf(answer));
    });
}

int SimulatedMobileAds::LiveAds() const {
    return static_cast<int>(std::count_if(handedOut_.begin(), handedOut_.end(), [](const auto& weak) {
        const auto ad = weak.lock();
        return ad && ad->Usable();
    }));
}

void SimulatedMobileAds::Show(const std::shared_ptr<SimulatedFullScreenAdState>& ad,
                              std::function<void(Reward)> onReward) {
    const SimulatedAnswer answer = answers_.Next("Show", ad->Format() + ":" + ad->AdUnitId());
    ad->MarkShown();
    delivery_.After(answer, [this, ad, answer, onReward = std::move(onReward)] {
        if (!answer.Succeeds()) {
            ad->Events().OnAdFullScreenContentFailed.Raise(AdError{answer.code, answer.message});
            return;
        }
        const Reward reward{settings_.rewardType, settings_.rewardAmount};
        shown_ = std::make_shared<SimulatedAdPanel>(
            SimulatedAdPanel::Options{ad->Format(), settings_.countdownSeconds, settings_.autoClose},
            [onReward, reward] {
                if (onReward) onReward(reward);
            },
            [this, ad] {
                shown_.reset();
                ad->Events().OnAdFullScreenContentClosed.Raise();
            });
        shown_->Open();
        ad->Events().OnAdPaid.Raise(AdValue{settings_.revenueMicros, settings_.currency});
    });
}

}  // namespace platform::admob
