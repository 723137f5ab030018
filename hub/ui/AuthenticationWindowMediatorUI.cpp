#include "hub/ui/AuthenticationWindowMediatorUI.h"

#include <string>
#include <utility>

#include "hub/core/TasksExtensions.h"
#include "hub/ui/ActionOutOfRange.h"
#include "hub/ui/HubLinks.h"
#include "hub/ui/WindowButtons.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/tasks/Task.h"

namespace hub {

namespace {

// The window is only touched while its source is not cancelled: closing the
// window cancels it before the mediator goes.
platform::Task<> SignInWithGoogle(std::shared_ptr<IAuthDirector> director,
                                  std::shared_ptr<platform::CancellationTokenSource> cts,
                                  std::function<void()> redraw) {
    co_await director->SignInWithGoogleAsync(cts->Token());
    if (!cts->IsCancellationRequested()) redraw();
}

}  // namespace

AuthenticationWindowMediatorUI::AuthenticationWindowMediatorUI(AuthenticationWindowViewUI& view,
                                                               std::shared_ptr<IAuthDirector> authDirector,
                                                               std::shared_ptr<WindowsConductorUI> conductor)
    : BaseReactiveMediator(view, ReactiveButtons<AuthenticationWindowAction>(view.windowButtons)),
      _authDirector(std::move(authDirector)),
      _cts(std::make_shared<platform::CancellationTokenSource>()),
      _conductor(std::move(conductor)) {}

AuthenticationWindowMediatorUI::~AuthenticationWindowMediatorUI() { TasksExtensions::SafeCancelAndDispose(_cts.get()); }

void AuthenticationWindowMediatorUI::OnInitialize() {
    _authSubscription = _authDirector->OnUpdateAuth().Add([this] { UpdateViewState(); });
    if (auto* panel = window->_userPanel.Get()) {
        _panelSubscription = panel->OnClickToPanel().Add(
            [this](UserPanelType type, bool isOn) { ProcessClickUserPanel(type, isOn); });
        panel->SetViewAsActive({UserPanelType::Settings});
    }
    UpdateViewState();
    SubscribeToWindowsButtons();
}

void AuthenticationWindowMediatorUI::OnDestroy() {
    TasksExtensions::SafeCancelAndDispose(_cts.get());
    _authDirector->OnUpdateAuth().Remove(_authSubscription);
    if (auto* view = window.Get())
        if (auto* panel = view->_userPanel.Get()) panel->OnClickToPanel().Remove(_panelSubscription);
    UnsubscribeToWindowsButtons();
}

void AuthenticationWindowMediatorUI::ProceedButtonAction(AuthenticationWindowAction action) {
    switch (action) {
        case AuthenticationWindowAction::SignUp:
            ProcessSignUp();
            return;
        case AuthenticationWindowAction::LogOut:
            ProcessLogOut();
            return;
        case AuthenticationWindowAction::Discord:
            ProcessDiscord();
            return;
        default:
            throw ActionOutOfRange("action", action);
    }
}

void AuthenticationWindowMediatorUI::UpdateViewState() {
    if (auto* view = window.Get()) view->EnableActiveStage(_authDirector->User().authType == AuthType::FirebaseGoogle);
}

void AuthenticationWindowMediatorUI::ProcessSignUp() {
    if (!_authDirector->IsAuthSupport()) {
        if (auto* view = window.Get()) view->ShowInformerText("Auth Not Support!");
        return;
    }
    SignInWithGoogle(_authDirector, _cts, [this] { UpdateViewState(); }).Forget();
}

void AuthenticationWindowMediatorUI::ProcessLogOut() {
    _authDirector->LogoutToGuestAsync(_cts->Token()).Forget();
    UpdateViewState();
}

void AuthenticationWindowMediatorUI::ProcessDiscord() { HubLinks::Open(std::string(HubLinks::DiscordInvite)); }

void AuthenticationWindowMediatorUI::ProcessClickUserPanel(UserPanelType panelType, bool isOn) {
    static_cast<void>(isOn);
    // Closing lets go of this window's mediator.
    const auto self = shared_from_this();
    auto* view = window.Get();
    auto* panel = view ? view->_userPanel.Get() : nullptr;
    if (!panel) return;
    panel->SwitchTab(
        UserPanelType::Settings, panelType, [this] { _conductor->Close(this); },
        [conductor = _conductor](UserPanelType tab) { conductor->OpenTab(tab); });
}

}  // namespace hub
