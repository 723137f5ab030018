#pragma once

#include <memory>

#include "framework/windows/BaseReactiveMediator.h"
#include "hub/ui/RateUsWindowAction.h"
#include "hub/ui/RateUsWindowViewUI.h"
#include "platform/di/Deps.h"
#include "platform/sdk/playreview/IReviewManager.h"

namespace hub {

class WindowsConductorUI;

// Asks once for a store review: Later closes the window; Rate starts the
// in-app review flow without waiting for it and closes the window.
class RateUsWindowMediatorUI : public framework::BaseReactiveMediator<RateUsWindowViewUI, RateUsWindowAction>,
                               public std::enable_shared_from_this<RateUsWindowMediatorUI> {
public:
    using Inject = platform::Deps<WindowsConductorUI, platform::IReviewManager>;

    RateUsWindowMediatorUI(RateUsWindowViewUI& view, std::shared_ptr<WindowsConductorUI> windowsConductor,
                           std::shared_ptr<platform::IReviewManager> reviewManager);

    void OnInitialize() override;
    void OnDestroy() override;
    void ProceedButtonAction(RateUsWindowAction action) override;

    RateUsWindowViewUI* View() const { return window.Get(); }

private:
    const std::shared_ptr<WindowsConductorUI> _windowsConductor;
    const std::shared_ptr<platform::IReviewManager> _reviewManager;
};

}  // namespace hub
