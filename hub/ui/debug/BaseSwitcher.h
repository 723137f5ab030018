/*
 * Links the tab buttons held in a SwitcherConfiguration to one event that outside code listens to.
 * Start hooks up the buttons, a tap then runs through ClickTabButton to OnClickOpenTab, and the
 * listener answers with one of the open calls, which go back to the configuration.
 */
#pragma once

#include <string>
#include <utility>

#include "hub/ui/debug/SwitcherConfiguration.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace hub {

// An animated tab bar over the tab enumeration T. A tap is only reported
// (OnClickOpenTab); the bar changes when it is told which tab is open.
template <typename T>
class BaseSwitcher : public platform::Component {
public:
    // Holds the tabs and their settings; they have to be filled in before Start, which observes
    // the buttons.
    SwitcherConfiguration<T> _switcherConfiguration;

    virtual platform::Event<T>& OnClickOpenTab() { return _onClickOpenTab; }

    virtual void OpenTabSmooth(T target) { _switcherConfiguration.OpenTabSmooth(target); }
    void OpenTabSmooth(T from, T to) { _switcherConfiguration.OpenTabSmooth(from, to); }
    void OpenTab(T tab) { _switcherConfiguration.OpenTab(tab); }
    void SetTabName(T tabType, std::string tabName) { _switcherConfiguration.SetTabName(tabType, std::move(tabName)); }
    void SetNotificationText(T tabType, std::string text) {
        _switcherConfiguration.SetNotificationText(tabType, std::move(text));
    }
    void SetActiveTabNotification(T tabType, bool value) {
        _switcherConfiguration.SetActiveTabNotification(tabType, value);
    }

    // Changes no tab itself, and without a listener the tap is dropped.
    void ClickTabButton(T action) {
        if (_onClickOpenTab.HasHandlers()) _onClickOpenTab.Raise(action);
    }

protected:
    void Start() override {
        _switcherConfiguration.ObserveButtons();
        // The handler keeps a bare this, so it must not run after the component is gone.
        _switcherConfiguration.OnClickTabButton().Add([this](T action) { ClickTabButton(action); });
    }
    void OnDestroy() override { _switcherConfiguration.OnDestroy(); }

private:
    platform::Event<T> _onClickOpenTab;
};

}  // namespace hub
