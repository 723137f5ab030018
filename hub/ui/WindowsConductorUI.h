#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/windows/IMediator.h"
#include "framework/windows/IWindowsManager.h"
#include "hub/ui/UserPanelType.h"
#include "platform/core/Exception.h"
#include "platform/di/Deps.h"

namespace hub {

class BootHubWindowMediatorUI;
class GameSelectionWindowMediatorUI;
class GameLoadingWindowMediator;
class WebViewGameWindowMediatorUI;

// The one door to the hub's windows: callers name a window by its mediator
// class and never a template or window option. The stack itself is the
// windows manager's; the conductor keeps nothing.
class WindowsConductorUI {
public:
    using Inject = platform::Deps<framework::IWindowsManager>;

    explicit WindowsConductorUI(std::shared_ptr<framework::IWindowsManager> windowsManager);

    std::shared_ptr<BootHubWindowMediatorUI> OpenBootHub();
    std::shared_ptr<GameLoadingWindowMediator> OpenGameLoading();
    std::shared_ptr<WebViewGameWindowMediatorUI> OpenWebViewGame();
    // The home window.
    std::shared_ptr<GameSelectionWindowMediatorUI> OpenGameSelection();
    void OpenCategories();
    // The window gets the retry once it is open; it is not run here.
    void OpenLoadError(std::function<void()> retryAction);
    void OpenNoInternet();
    void OpenRateUs();
    void OpenAuthRoot();
    void OpenCommunity();
    void OpenDebugWindow();
    // The main window of a bottom-bar tab; nothing for a tab whose window
    // this build does not have.
    void OpenTab(UserPanelType tab);

    // The lowest open window of the class; none: ArgumentOutOfRangeException.
    template <framework::MediatorClass T>
    void Close() {
        _windowsManager->CloseWindow<T>(Get<T>());
    }

    // That very window; one already closed only gets the manager's warning.
    template <framework::MediatorClass T>
    void Close(const T* mediator) {
        _windowsManager->CloseWindow<T>(mediator);
    }
    template <framework::MediatorClass T>
    void Close(const std::shared_ptr<T>& mediator) {
        Close<T>(mediator.get());
    }

    template <framework::MediatorClass T>
    void CloseIfExist() {
        std::shared_ptr<T> mediator;
        if (TryGetExist(mediator)) _windowsManager->CloseWindow<T>(mediator);
    }

    // The lowest open window's mediator of the class; none: ArgumentOutOfRangeException.
    template <framework::MediatorClass T>
    std::shared_ptr<T> Get() {
        std::shared_ptr<T> mediator;
        if (!TryGetExist(mediator)) throw platform::ArgumentOutOfRangeException({});
        return mediator;
    }

    template <framework::MediatorClass T>
    bool Has() {
        std::shared_ptr<T> mediator;
        return TryGetExist(mediator);
    }

    template <framework::MediatorClass T>
    bool TryGetExist(std::shared_ptr<T>& mediator) {
        return _windowsManager->TryGetFirstWindow(mediator);
    }

    // Bottom of the stack first.
    template <framework::MediatorClass T>
    bool TryGetExists(std::vector<std::shared_ptr<T>>& mediators) {
        return _windowsManager->TryGetWindows(mediators);
    }

private:
    const std::shared_ptr<framework::IWindowsManager> _windowsManager;
};

}  // namespace hub
