#include "hub/ui/NoInternetWindowMediatorUI.h"

#include <utility>

#include "hub/ui/ActionOutOfRange.h"
#include "hub/ui/WindowButtons.h"
#include "hub/ui/WindowsConductorUI.h"

namespace hub {

NoInternetWindowMediatorUI::NoInternetWindowMediatorUI(NoInternetWindowViewUI& view, std::shared_ptr<IHubBoot> fsm,
                                                       std::shared_ptr<INetworkReachability> screenBlocker,
                                                       std::shared_ptr<WindowsConductorUI> windowsConductor)
    : BaseReactiveMediator(view, ReactiveButtons<NoInternetWindowAction>(view.windowButtons)),
      _fsm(std::move(fsm)),
      _screenBlocker(std::move(screenBlocker)),
      _windowsConductor(std::move(windowsConductor)) {}

void NoInternetWindowMediatorUI::OnInitialize() { SubscribeToWindowsButtons(); }

void NoInternetWindowMediatorUI::OnDestroy() { UnsubscribeToWindowsButtons(); }

void NoInternetWindowMediatorUI::ProceedButtonAction(NoInternetWindowAction action) {
    if (action != NoInternetWindowAction::Refresh) throw ActionOutOfRange("action", action);
    if (!_screenBlocker->HasNetwork()) return;
    // Closing drops the window's hold on this mediator; the boot still follows.
    const auto self = shared_from_this();
    _windowsConductor->Close(this);
    _fsm->Boot();
}

}  // namespace hub
