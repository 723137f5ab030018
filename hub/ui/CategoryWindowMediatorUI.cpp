/*
 * Runs the categories window by keeping one controller at a time over a single view: the split
 * list of categories, or one category's games. It opens with the split list; a tap on a category
 * swaps in the single one, and the exit button swaps back. Game taps from either controller end in
 * ClickOpenGame, while bottom bar taps leave the window through the conductor.
 */
#include "hub/ui/CategoryWindowMediatorUI.h"

#include <utility>

#include "hub/ui/ActionOutOfRange.h"
#include "hub/ui/CatalogGameLaunch.h"
#include "hub/ui/SingleCategoryController.h"
#include "hub/ui/SplitCategoryController.h"
#include "platform/di/DiContainer.h"

namespace hub {

CategoryWindowMediatorUI::CategoryWindowMediatorUI(CategoryWindowViewUI& window, std::shared_ptr<IHubGameLoader> fsm,
                                                   std::shared_ptr<platform::DiContainer> container,
                                                   std::shared_ptr<WindowsConductorUI> conductor,
                                                   std::shared_ptr<IWebGameProvider> webGameProvider)
    : BaseMediator(window),
      _fsm(std::move(fsm)),
      _conductor(std::move(conductor)),
      _dependencyContainer(std::move(container)),
      _webGameProvider(std::move(webGameProvider)) {}

void CategoryWindowMediatorUI::OnInitialize() {
    if (auto* view = window.Get()) {
        _buttonSubscription =
            view->OnClickButton().Add([this](CategoryWindowAction action) { ProcessClickButton(action); });
        _panelSubscription = view->OnClickUserPanel().Add(
            [this](UserPanelType type, bool value) { ProcessClickUserPanel(type, value); });
    }
    OpenSplitCategory();
}

void CategoryWindowMediatorUI::OnDestroy() {
    if (auto* view = window.Get()) {
        view->OnClickButton().Remove(_buttonSubscription);
        view->OnClickUserPanel().Remove(_panelSubscription);
    }
    // Done outside the view check, so the controller is disposed even when the view went first.
    DisposeDelegate();
}

void CategoryWindowMediatorUI::DisposeDelegate() {
    // The member is emptied before Dispose runs, so a nested or repeated call finds null and does
    // nothing.
    if (const auto previous = std::exchange(_delegate, nullptr)) previous->Dispose();
}

void CategoryWindowMediatorUI::OpenSplitCategory() {
    // The old controller goes before the new one is made, so the two never work on the same view
    // at once.
    DisposeDelegate();
    auto* view = window.Get();
    if (!view) return;
    auto controller = _dependencyContainer->Instantiate<SplitCategoryController>(*view);
    controller->View();
    // Attached after View, so an event raised while View runs does not reach the mediator.
    controller->OnClickGame().Add([this](const std::shared_ptr<GamePreviewModel>& game) { ClickOpenGame(game); });
    controller->OnClickCategory().Add(
        [this](const std::string& id, const std::string& name) { OpenSingleCategory(id, name); });
    _delegate = std::move(controller);
}

void CategoryWindowMediatorUI::OpenSingleCategory(const std::string& categoryId, const std::string& name) {
    DisposeDelegate();
    auto* view = window.Get();
    if (!view) return;
    auto controller = _dependencyContainer->Instantiate<SingleCategoryController>(*view);
    controller->View(categoryId, name);
    controller->OnClickGame().Add([this](const std::shared_ptr<GamePreviewModel>& game) { ClickOpenGame(game); });
    _delegate = std::move(controller);
}

void CategoryWindowMediatorUI::ProcessClickButton(CategoryWindowAction action) {
    // ExitCategory is the one action handled; a button left at Unknown throws here.
    if (action != CategoryWindowAction::ExitCategory) throw ActionOutOfRange("action", action);
    OpenSplitCategory();
}

void CategoryWindowMediatorUI::ProcessClickUserPanel(UserPanelType panelType, bool) {
    auto* view = window.Get();
    if (!view || !view->_userPanel) return;
    // The first callback closes this window and may end the mediator's life, so the second
    // captures its own share of the conductor instead of this.
    view->_userPanel->SwitchTab(
        UserPanelType::Categories, panelType,
        [this] { _conductor->Close(this); },
        [conductor = _conductor](UserPanelType tab) { conductor->OpenTab(tab); });
}

void CategoryWindowMediatorUI::ClickOpenGame(const std::shared_ptr<GamePreviewModel>& data) {
    // The view may be null here: a supported game still loads, and otherwise the toast is skipped.
    OpenCatalogGame(*_webGameProvider, *_fsm, window.Get(), data);
}

}  // namespace hub
