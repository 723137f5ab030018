/*
 * Turns a press of either window button into closing the window, with Rate also starting the
 * review flow first; the button subscriptions last from OnInitialize to OnDestroy.
 */
#include "hub/ui/RateUsWindowMediatorUI.h"

#include <utility>

#include "hub/ui/ActionOutOfRange.h"
#include "hub/ui/InAppReviewFlow.h"
#include "hub/ui/WindowButtons.h"
#include "hub/ui/WindowsConductorUI.h"

namespace hub {

RateUsWindowMediatorUI::RateUsWindowMediatorUI(RateUsWindowViewUI& view,
                                               std::shared_ptr<WindowsConductorUI> windowsConductor,
                                               std::shared_ptr<platform::IReviewManager> reviewManager)
    : BaseReactiveMediator(view, ReactiveButtons<RateUsWindowAction>(view.windowButtons)),
      _windowsConductor(std::move(windowsConductor)),
      _reviewManager(std::move(reviewManager)) {}

void RateUsWindowMediatorUI::OnInitialize() { SubscribeToWindowsButtons(); }

void RateUsWindowMediatorUI::OnDestroy() { UnsubscribeToWindowsButtons(); }

void RateUsWindowMediatorUI::ProceedButtonAction(RateUsWindowAction action) {
    // Holds a reference until the method returns, so the mediator outlives Close even if that call
    // drops the last other owner.
    const auto self = shared_from_this();
    switch (action) {
        case RateUsWindowAction::Later:
            break;
        case RateUsWindowAction::Rate:
            RunInAppReviewFlow(_reviewManager).Forget();
            break;
        default:
            // Unknown ends here too, and the throw skips Close, so the window stays open.
            throw ActionOutOfRange("action", action);
    }
    _windowsConductor->Close(this);
}

}  // namespace hub
