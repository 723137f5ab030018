#include "platform/sdk/admob/SimulatedBannerView.h"

#include "platform/sdk/admob/SimulatedMobileAds.h"

namespace platform::admob {

SimulatedBannerView::SimulatedBannerView(std::string adUnitId, AdPosition position, int width, int height,
                                         std::weak_ptr<SimulatedMobileAds> network)
    : adUnitId_(std::move(adUnitId)), network_(std::move(network)), strip_(width, height) {
    SetPosition(position);
}

void SimulatedBannerView::LoadAd() {
    const auto network = network_.lock();
    if (!network || destroyed_) return;
    const SimulatedAnswer answer = network->Answers().Next("LoadBanner", adUnitId_);
    network->Delivery().After(answer, [weak = weak_from_this(), answer] {
        if (const auto self = weak.lock()) self->FinishLoad(answer.Succeeds(), answer.code, answer.message);
    });
}

void SimulatedBannerView::FinishLoad(bool ok, int code, const std::string& message) {
    if (destroyed_) return;
    if (!ok) {
        OnBannerAdLoadFailed.Raise(AdError{code, message});
        return;
    }
    loaded_ = true;
    strip_.SetVisible(!hidden_);
    OnBannerAdLoaded.Raise();
    if (const auto network = network_.lock())
        OnAdPaid.Raise(AdValue{network->Settings().revenueMicros, network->Settings().currency});
}

void SimulatedBannerView::Show() {
    hidden_ = false;
    if (loaded_ && !destroyed_) strip_.SetVisible(true);
}

void SimulatedBannerView::Hide() {
    hidden_ = true;
    strip_.SetVisible(false);
}

void SimulatedBannerView::Destroy() {
    destroyed_ = true;
    strip_.SetVisible(false);
}

void SimulatedBannerView::SetPosition(AdPosition position) {
    switch (position) {
        case AdPosition::Top: strip_.Align(0.5f, 0.0f); break;
        case AdPosition::Bottom: strip_.Align(0.5f, 1.0f); break;
        case AdPosition::TopLeft: strip_.Align(0.0f, 0.0f); break;
        case AdPosition::TopRight: strip_.Align(1.0f, 0.0f); break;
        case AdPosition::BottomLeft: strip_.Align(0.0f, 1.0f); break;
        case AdPosition::BottomRight: strip_.Align(1.0f, 1.0f); break;
        case AdPosition::Center: strip_.Align(0.5f, 0.5f); break;
    }
}

void SimulatedBannerView::SetPosition(int x, int y) { strip_.PlaceAt(x, y); }

}  // namespace platform::admob
