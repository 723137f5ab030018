#pragma once

#include "platform/core/Event.h"
#include "platform/sdk/admob/AdMobTypes.h"

namespace platform::admob {

// One banner. It shows itself once loaded; its events arrive on the main thread.
class IBannerView {
public:
    virtual ~IBannerView() = default;

    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual void SetPosition(AdPosition position) = 0;
    // Top-left corner in screen pixels.
    virtual void SetPosition(int x, int y) = 0;
    virtual float GetWidthInPixels() const = 0;
    virtual float GetHeightInPixels() const = 0;

    Event<> OnBannerAdLoaded;
    Event<AdError> OnBannerAdLoadFailed;
    Event<AdValue> OnAdPaid;
};

}  // namespace platform::admob
