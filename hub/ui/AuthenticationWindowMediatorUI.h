#pragma once

#include <memory>

#include "framework/windows/BaseReactiveMediator.h"
#include "hub/accounts/IAuthDirector.h"
#include "hub/ui/AuthenticationWindowAction.h"
#include "hub/ui/AuthenticationWindowViewUI.h"
#include "hub/ui/UserPanelType.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace hub {

class WindowsConductorUI;

// The settings page: Google sign-in for guests, logout to a guest for Google
// players, and the community chat link. Work it starts ends with the window.
class AuthenticationWindowMediatorUI
    : public framework::BaseReactiveMediator<AuthenticationWindowViewUI, AuthenticationWindowAction>,
      public std::enable_shared_from_this<AuthenticationWindowMediatorUI> {
public:
    using Inject = platform::Deps<IAuthDirector, WindowsConductorUI>;

    AuthenticationWindowMediatorUI(AuthenticationWindowViewUI& view, std::shared_ptr<IAuthDirector> authDirector,
                                   std::shared_ptr<WindowsConductorUI> conductor);
    ~AuthenticationWindowMediatorUI() override;

    void OnInitialize() override;
    void OnDestroy() override;
    void ProceedButtonAction(AuthenticationWindowAction action) override;

    AuthenticationWindowViewUI* View() const { return window.Get(); }

private:
    void UpdateViewState();
    void ProcessSignUp();
    void ProcessLogOut();
    void ProcessDiscord();
    void ProcessClickUserPanel(UserPanelType panelType, bool isOn);

    const std::shared_ptr<IAuthDirector> _authDirector;
    // Shared with the sign-in it starts, which outlives neither the window nor a cancel.
    std::shared_ptr<platform::CancellationTokenSource> _cts;
    const std::shared_ptr<WindowsConductorUI> _conductor;
    platform::Subscription _authSubscription = 0;
    platform::Subscription _panelSubscription = 0;
};

}  // namespace hub
