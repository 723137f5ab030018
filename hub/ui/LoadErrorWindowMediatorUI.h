/*
 * Declares the mediator of the load-error window, whose owner sets the retry action and may
 * replace the texts. It must be held by a shared_ptr, because the button handler takes shared
 * ownership of it while it runs.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/windows/BaseReactiveMediator.h"
#include "hub/ui/LoadErrorWindowAction.h"
#include "hub/ui/LoadErrorWindowViewUI.h"
#include "platform/di/Deps.h"

namespace hub {

class WindowsConductorUI;

// Offers one retry after a failed load: Retry runs the retry action, then the
// window closes itself.
class LoadErrorWindowMediatorUI
    : public framework::BaseReactiveMediator<LoadErrorWindowViewUI, LoadErrorWindowAction>,
      public std::enable_shared_from_this<LoadErrorWindowMediatorUI> {
public:
    using Inject = platform::Deps<WindowsConductorUI>;

    LoadErrorWindowMediatorUI(LoadErrorWindowViewUI& view, std::shared_ptr<WindowsConductorUI> windowsConductor);

    void OnInitialize() override;
    void OnDestroy() override;
    void ProceedButtonAction(LoadErrorWindowAction action) override;

    // Replaces any earlier action; an empty one is allowed.
    void SetRetryAction(std::function<void()> action) { _retryAction = std::move(action); }
    void OverrideTexts(std::string description, std::string buttonText);

    LoadErrorWindowViewUI* View() const { return window.Get(); }

private:
    // Kept after it has run, so whatever it captures lives as long as the mediator; capturing a
    // shared_ptr to this mediator would form a cycle.
    std::function<void()> _retryAction;
    const std::shared_ptr<WindowsConductorUI> _windowsConductor;
};

}  // namespace hub
