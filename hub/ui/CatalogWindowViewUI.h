/*
 * Gives the mediator and the list sources one place to reach a catalog window's parts. Taps on the
 * window buttons and the bottom bar are caught in Awake and raised again as the view's own events,
 * so listeners need not know the single widgets. In the other direction, the mediator's side marks
 * a tab or shows a toast through the view. OnDestroy takes back the subscriptions that Awake made.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/windows/WindowUI.h"
#include "hub/ui/CatalogContainerHorizontal.h"
#include "hub/ui/InformedText.h"
#include "hub/ui/ScrollerHeader.h"
#include "hub/ui/ScrollerHorizontalScroll.h"
#include "hub/ui/UserPanelUI.h"
#include "platform/core/Event.h"
#include "platform/scene/Handle.h"
#include "platform/ui/RecyclingListScroller.h"

namespace hub {

// What the home and the categories views share: the window buttons, the toast,
// the bottom bar, the vertical catalog list and its cell templates.
template <typename TAction, typename TButton>
class CatalogWindowViewUI : public framework::WindowUI {
public:
    // The parts are held by handle and looked up at each use, so a part that is gone reads as null
    // and its call is skipped.
    std::vector<platform::Handle<TButton>> _windowButtons;
    platform::Handle<InformedText> _informer;
    platform::Handle<UserPanelUI> _userPanel;
    platform::Handle<platform::RecyclingListScroller> _listScroller;
    platform::Handle<ScrollerHeader> _headerTemplate;
    platform::Handle<ScrollerHorizontalScroll> _horizontalScrollTemplate;
    platform::Handle<CatalogContainerHorizontal> _containerTemplate;

    platform::Event<TAction>& OnClickButton() { return _onClickButton; }
    platform::Event<UserPanelType, bool>& OnClickUserPanel() { return _onClickUserPanel; }

    // Null once the list is gone; the list sources take that as having no list to work on.
    platform::RecyclingListScroller* Scroller() const { return _listScroller.Get(); }
    const ScrollerHeader* HeaderTemplate() const { return _headerTemplate.Get(); }
    const ScrollerHorizontalScroll* HorizontalScrollTemplate() const { return _horizontalScrollTemplate.Get(); }
    const CatalogContainerHorizontal* ContainerTemplate() const { return _containerTemplate.Get(); }

    void ClickButton(TAction action) {
        if (_onClickButton.HasHandlers()) _onClickButton.Raise(action);
    }
    void ClickUserPanel(UserPanelType panel, bool stage) {
        if (_onClickUserPanel.HasHandlers()) _onClickUserPanel.Raise(panel, stage);
    }
    // Marks exactly that tab, raising nothing.
    void SetActiveUserPanel(UserPanelType type) {
        if (auto* panel = _userPanel.Get()) panel->SetViewAsActive({type});
    }
    void ShowInformerText(std::string text) {
        if (auto* informer = _informer.Get()) informer->Show(std::move(text));
    }

protected:
    void Awake() override {
        // Each subscription is stored beside its button's handle, because the id can be removed
        // only from the event that gave it.
        for (const auto& button : _windowButtons)
            if (auto* alive = button.Get())
                _buttonSubscriptions.emplace_back(button, alive->OnClickButton().Add([this](TAction a) { ClickButton(a); }));
        if (auto* panel = _userPanel.Get())
            _panelSubscription =
                panel->OnClickToPanel().Add([this](UserPanelType type, bool stage) { ClickUserPanel(type, stage); });
    }
    // The handlers capture this view, so they must be removed before it goes; a button or panel
    // that outlived it would otherwise call a destroyed object. Parts already gone are passed
    // over.
    void OnDestroy() override {
        for (const auto& [button, id] : _buttonSubscriptions)
            if (auto* alive = button.Get()) alive->OnClickButton().Remove(id);
        _buttonSubscriptions.clear();
        if (auto* panel = _userPanel.Get()) panel->OnClickToPanel().Remove(_panelSubscription);
    }

private:
    platform::Event<TAction> _onClickButton;
    platform::Event<UserPanelType, bool> _onClickUserPanel;
    std::vector<std::pair<platform::Handle<TButton>, platform::Subscription>> _buttonSubscriptions;
    platform::Subscription _panelSubscription = 0;
};

}  // namespace hub
