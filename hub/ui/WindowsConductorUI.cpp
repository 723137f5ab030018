/*
 * Turns each request for a hub window into one OpenWindow call on the shared windows manager, with
 * the mediator class as the template argument. The calls differ in that class and in the setup
 * callback, which is empty except for the load error window. OpenTab sits on top of the other
 * openers and picks one by tab. Openers that return void drop the mediator, so a caller that needs
 * it later looks it up through the templates in the header.
 */
#include "hub/ui/WindowsConductorUI.h"

#include <utility>

#include "framework/log/Log.h"
#include "hub/ui/AuthenticationWindowMediatorUI.h"
#include "hub/ui/BootHubWindowMediatorUI.h"
#include "hub/ui/CategoryWindowMediatorUI.h"
#include "hub/ui/CommunityWindowMediatorUI.h"
#include "hub/ui/DebugWindowMediatorUI.h"
#include "hub/ui/GameLoadingWindowMediator.h"
#include "hub/ui/GameSelectionWindowMediatorUI.h"
#include "hub/ui/LoadErrorWindowMediatorUI.h"
#include "hub/ui/NoInternetWindowMediatorUI.h"
#include "hub/ui/RateUsWindowMediatorUI.h"
#include "hub/ui/WebViewGameWindowMediatorUI.h"

namespace hub {

// The manager must not be null: the openers use it without a check.
WindowsConductorUI::WindowsConductorUI(std::shared_ptr<framework::IWindowsManager> windowsManager)
    : _windowsManager(std::move(windowsManager)) {}

std::shared_ptr<BootHubWindowMediatorUI> WindowsConductorUI::OpenBootHub() {
    return _windowsManager->OpenWindow<BootHubWindowMediatorUI>({}, framework::OpenMode::Overlay, 0);
}

std::shared_ptr<GameLoadingWindowMediator> WindowsConductorUI::OpenGameLoading() {
    return _windowsManager->OpenWindow<GameLoadingWindowMediator>({}, framework::OpenMode::Overlay, 0);
}

std::shared_ptr<WebViewGameWindowMediatorUI> WindowsConductorUI::OpenWebViewGame() {
    return _windowsManager->OpenWindow<WebViewGameWindowMediatorUI>({}, framework::OpenMode::Overlay, 0);
}

std::shared_ptr<GameSelectionWindowMediatorUI> WindowsConductorUI::OpenGameSelection() {
    return _windowsManager->OpenWindow<GameSelectionWindowMediatorUI>({}, framework::OpenMode::Overlay, 0);
}

void WindowsConductorUI::OpenCategories() {
    _windowsManager->OpenWindow<CategoryWindowMediatorUI>({}, framework::OpenMode::Overlay, 0);
}

// The action travels inside the setup callback because the mediator that will hold it does not
// exist yet when this is called.
void WindowsConductorUI::OpenLoadError(std::function<void()> retryAction) {
    _windowsManager->OpenWindow<LoadErrorWindowMediatorUI>(
        [retryAction = std::move(retryAction)](LoadErrorWindowMediatorUI& mediator) {
            // The lambda is not mutable, so its captured action is const here and is passed on as
            // an lvalue, not moved out.
            mediator.SetRetryAction(retryAction);
        },
        framework::OpenMode::Overlay, 0);
}

void WindowsConductorUI::OpenNoInternet() {
    _windowsManager->OpenWindow<NoInternetWindowMediatorUI>({}, framework::OpenMode::Overlay, 0);
}

void WindowsConductorUI::OpenRateUs() {
    _windowsManager->OpenWindow<RateUsWindowMediatorUI>({}, framework::OpenMode::Overlay, 0);
}

void WindowsConductorUI::OpenAuthRoot() {
    _windowsManager->OpenWindow<AuthenticationWindowMediatorUI>({}, framework::OpenMode::Overlay, 0);
}

void WindowsConductorUI::OpenCommunity() {
    _windowsManager->OpenWindow<CommunityWindowMediatorUI>({}, framework::OpenMode::Overlay, 0);
}

void WindowsConductorUI::OpenDebugWindow() {
    _windowsManager->OpenWindow<DebugWindowMediatorUI>({}, framework::OpenMode::Overlay, 0);
}

// Home goes through OpenGameSelection and ignores the mediator it returns; Settings leads to the
// authentication window.
void WindowsConductorUI::OpenTab(UserPanelType tab) {
    switch (tab) {
        case UserPanelType::Home:
            OpenGameSelection();
            return;
        case UserPanelType::Categories:
            OpenCategories();
            return;
        case UserPanelType::Settings:
            OpenAuthRoot();
            return;
        case UserPanelType::Community:
            OpenCommunity();
            return;
        // An unlisted tab opens and closes nothing; the log line is its only trace.
        default:
            framework::Log::Warning("No window for the tab " + std::string(platform::ToString(tab)));
    }
}

}  // namespace hub
