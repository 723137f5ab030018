/*
 * Connects the load-error window's buttons to a retry callback and closes the window afterwards.
 * The button subscription made in OnInitialize() is released in OnDestroy().
 */
#include "hub/ui/LoadErrorWindowMediatorUI.h"

#include <utility>

#include "hub/ui/ActionOutOfRange.h"
#include "hub/ui/WindowButtons.h"
#include "hub/ui/WindowsConductorUI.h"

namespace hub {

LoadErrorWindowMediatorUI::LoadErrorWindowMediatorUI(LoadErrorWindowViewUI& view,
                                                     std::shared_ptr<WindowsConductorUI> windowsConductor)
    : BaseReactiveMediator(view, ReactiveButtons<LoadErrorWindowAction>(view.windowButtons)),
      _windowsConductor(std::move(windowsConductor)) {}

void LoadErrorWindowMediatorUI::OnInitialize() { SubscribeToWindowsButtons(); }

void LoadErrorWindowMediatorUI::OnDestroy() { UnsubscribeToWindowsButtons(); }

void LoadErrorWindowMediatorUI::ProceedButtonAction(LoadErrorWindowAction action) {
    // Only Retry is accepted; Unknown or any other value throws before anything runs.
    if (action != LoadErrorWindowAction::Retry) throw ActionOutOfRange("action", action);
    // The retry may close this window (a new boot closes it); the handler still
    // finishes on a live mediator.
    const auto self = shared_from_this();
    // Without a retry action the click just closes the window. If the action throws, the close
    // below isn't reached.
    if (_retryAction) _retryAction();
    _windowsConductor->Close(this);
}

void LoadErrorWindowMediatorUI::OverrideTexts(std::string description, std::string buttonText) {
    // Does nothing when the view is already gone.
    if (auto* view = window.Get()) view->SetDescription(std::move(description)).SetButtonText(std::move(buttonText));
}

}  // namespace hub
