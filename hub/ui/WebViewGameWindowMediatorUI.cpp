/*
 * Connects the game window's view with the web game provider and gives the launch and game states
 * access to its areas. Initialising hides the fake window and subscribes to the buttons; a tap
 * then arrives in ProceedButtonAction, and destruction unsubscribes again. The other methods look
 * the view up on each call and do nothing, or return null, once it is gone.
 */
#include "hub/ui/WebViewGameWindowMediatorUI.h"

#include <utility>

#include "hub/ui/ActionOutOfRange.h"
#include "hub/ui/WindowButtons.h"

namespace hub {

namespace {

// Prefers the rectangle assigned to the area and falls back to the transform of the area's own
// object.
platform::RectTransform* LayoutRect(const platform::Handle<framework::SafeScreenArea>& area) {
    auto* alive = area.Get();
    if (!alive) return nullptr;
    return alive->Rectangle() ? alive->Rectangle() : alive->GetRectTransform();
}

}  // namespace

WebViewGameWindowMediatorUI::WebViewGameWindowMediatorUI(WebViewGameWindowViewUI& view,
                                                         std::shared_ptr<IWebGameProvider> webGameProvider)
    : BaseReactiveMediator(view, ReactiveButtons<WebViewGameWindowAction>(view.windowButtons)),
      _webGameProvider(std::move(webGameProvider)) {}

void WebViewGameWindowMediatorUI::OnInitialize() {
    if (auto* view = window.Get()) view->SetActiveFakeWindowActive(false);
    SubscribeToWindowsButtons();
}

void WebViewGameWindowMediatorUI::OnDestroy() { UnsubscribeToWindowsButtons(); }

// Close is the one accepted action; Unknown or another value throws before the provider is called.
void WebViewGameWindowMediatorUI::ProceedButtonAction(WebViewGameWindowAction action) {
    if (action != WebViewGameWindowAction::Close) throw ActionOutOfRange("action", action);
    // Closing the game makes the game state close this window.
    const auto self = shared_from_this();
    // The copy above keeps this mediator alive until Close() returns, even if the window drops its
    // last other reference meanwhile.
    _webGameProvider->Close();
}

platform::RectTransform* WebViewGameWindowMediatorUI::BottomRect() const {
    const auto* view = window.Get();
    return view ? LayoutRect(view->_croppedGameRectBottom) : nullptr;
}

platform::RectTransform* WebViewGameWindowMediatorUI::CenterRect() const {
    const auto* view = window.Get();
    return view ? LayoutRect(view->_croppedGameRectCenter) : nullptr;
}

void WebViewGameWindowMediatorUI::RecalculateCroppedRects(framework::SafeAreaEdge edges) {
    auto* view = window.Get();
    if (!view) return;
    if (auto* center = view->_croppedGameRectCenter.Get()) center->RecalculateRectTransform(edges);
    if (auto* bottom = view->_croppedGameRectBottom.Get()) bottom->RecalculateRectTransform(edges);
}

// Shows the fake window that OnInitialize has hidden.
void WebViewGameWindowMediatorUI::EnableBannerView() {
    if (auto* view = window.Get()) view->SetActiveFakeWindowActive(true);
}

void WebViewGameWindowMediatorUI::SetActiveCloseButton(bool value) {
    if (auto* view = window.Get()) view->SetActiveCloseButton(value);
}

}  // namespace hub
