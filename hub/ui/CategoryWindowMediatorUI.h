#pragma once

#include <memory>
#include <string>

#include "framework/windows/BaseMediator.h"
#include "hub/catalog/GamePreviewModel.h"
#include "hub/hosting/IWebGameProvider.h"
#include "hub/ui/CategoryWindowAction.h"
#include "hub/ui/CategoryWindowViewUI.h"
#include "hub/ui/ICatalogView.h"
#include "hub/ui/IHubGameLoader.h"
#include "hub/ui/UserPanelType.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/di/Deps.h"

namespace platform {
class DiContainer;
}

namespace hub {

// The categories window: the overview of all categories, or one category in
// full after its header was tapped; ExitCategory goes back to a new overview.
// Each switch disposes the controller of the list and makes a new one.
class CategoryWindowMediatorUI : public framework::BaseMediator<CategoryWindowViewUI> {
public:
    using Inject = platform::Deps<IHubGameLoader, platform::DiContainer, WindowsConductorUI, IWebGameProvider>;

    CategoryWindowMediatorUI(CategoryWindowViewUI& window, std::shared_ptr<IHubGameLoader> fsm,
                             std::shared_ptr<platform::DiContainer> container,
                             std::shared_ptr<WindowsConductorUI> conductor,
                             std::shared_ptr<IWebGameProvider> webGameProvider);

    void OnInitialize() override;
    void OnDestroy() override;

    void OpenSplitCategory();
    void OpenSingleCategory(const std::string& categoryId, const std::string& name);
    void ProcessClickButton(CategoryWindowAction action);
    void ProcessClickUserPanel(UserPanelType panelType, bool value);
    void ClickOpenGame(const std::shared_ptr<GamePreviewModel>& data);

    CategoryWindowViewUI* View() const { return window.Get(); }
    const std::shared_ptr<ICatalogView>& Delegate() const { return _delegate; }

private:
    void DisposeDelegate();

    const std::shared_ptr<IHubGameLoader> _fsm;
    const std::shared_ptr<WindowsConductorUI> _conductor;
    const std::shared_ptr<platform::DiContainer> _dependencyContainer;
    const std::shared_ptr<IWebGameProvider> _webGameProvider;
    std::shared_ptr<ICatalogView> _delegate;
    platform::Subscription _buttonSubscription = 0;
    platform::Subscription _panelSubscription = 0;
};

}  // namespace hub
