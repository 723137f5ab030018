#pragma once

#include <memory>

#include "framework/windows/BaseReactiveMediator.h"
#include "hub/ui/IHubBoot.h"
#include "hub/ui/INetworkReachability.h"
#include "hub/ui/NoInternetWindowAction.h"
#include "hub/ui/NoInternetWindowViewUI.h"
#include "platform/di/Deps.h"

namespace hub {

class WindowsConductorUI;

// Blocks the hub while offline: Refresh with a network closes the window and
// boots the hub again; without one it does nothing.
class NoInternetWindowMediatorUI
    : public framework::BaseReactiveMediator<NoInternetWindowViewUI, NoInternetWindowAction>,
      public std::enable_shared_from_this<NoInternetWindowMediatorUI> {
public:
    using Inject = platform::Deps<IHubBoot, INetworkReachability, WindowsConductorUI>;

    NoInternetWindowMediatorUI(NoInternetWindowViewUI& view, std::shared_ptr<IHubBoot> fsm,
                               std::shared_ptr<INetworkReachability> screenBlocker,
                               std::shared_ptr<WindowsConductorUI> windowsConductor);

    void OnInitialize() override;
    void OnDestroy() override;
    void ProceedButtonAction(NoInternetWindowAction action) override;

    NoInternetWindowViewUI* View() const { return window.Get(); }

private:
    const std::shared_ptr<IHubBoot> _fsm;
    const std::shared_ptr<INetworkReachability> _screenBlocker;
    const std::shared_ptr<WindowsConductorUI> _windowsConductor;
};

}  // namespace hub
