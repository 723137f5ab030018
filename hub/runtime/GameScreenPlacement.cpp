#include "hub/runtime/GameScreenPlacement.h"

#include "hub/core/IAdsDirector.h"
#include "hub/ui/WebViewGameWindowMediatorUI.h"

namespace hub {

platform::RectTransform* GameScreenPlacement::SetupViewUIAndGerReferenceRect(
    WebViewGameWindowMediatorUI& window, IAdsDirector& adsDirector, platform::ScreenOrientation orientation) {
    const bool portrait = orientation == platform::ScreenOrientation::Portrait ||
                          orientation == platform::ScreenOrientation::PortraitUpsideDown;
    platform::RectTransform* rect = portrait ? window.CenterRect() : window.BottomRect();
    window.RecalculateCroppedRects(portrait ? PortraitEdges : framework::SafeAreaEdge::All);
    adsDirector.SetBannerPosition(portrait ? BannerPosition::BottomCenter : BannerPosition::TopLeft);
    return rect;
}

}  // namespace hub
