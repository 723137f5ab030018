#pragma once

#include <memory>

#include "framework/components/SafeAreaEdge.h"
#include "framework/windows/BaseReactiveMediator.h"
#include "hub/hosting/IWebGameProvider.h"
#include "hub/ui/WebViewGameWindowAction.h"
#include "hub/ui/WebViewGameWindowViewUI.h"
#include "platform/di/Deps.h"
#include "platform/scene/RectTransform.h"

namespace hub {

// The window behind a running web game; the launch and game states set it up,
// and its close button closes the game through the provider.
class WebViewGameWindowMediatorUI
    : public framework::BaseReactiveMediator<WebViewGameWindowViewUI, WebViewGameWindowAction>,
      public std::enable_shared_from_this<WebViewGameWindowMediatorUI> {
public:
    using Inject = platform::Deps<IWebGameProvider>;

    WebViewGameWindowMediatorUI(WebViewGameWindowViewUI& view, std::shared_ptr<IWebGameProvider> webGameProvider);

    void OnInitialize() override;
    void OnDestroy() override;
    void ProceedButtonAction(WebViewGameWindowAction action) override;

    // The game areas for landscape and portrait games; none once the window closed.
    platform::RectTransform* BottomRect() const;
    platform::RectTransform* CenterRect() const;
    // Fits both areas to the safe area on those edges, the central one first.
    void RecalculateCroppedRects(framework::SafeAreaEdge edges);
    void EnableBannerView();
    void SetActiveCloseButton(bool value);
    void SetActiveSelf(bool value) { SetActive(value); }

    WebViewGameWindowViewUI* View() const { return window.Get(); }

private:
    const std::shared_ptr<IWebGameProvider> _webGameProvider;
};

}  // namespace hub
