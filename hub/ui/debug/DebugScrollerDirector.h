#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/windows/IMediator.h"
#include "framework/windows/ITabSwitcher.h"
#include "framework/windows/IWindowsManager.h"
#include "framework/windows/MediatorToTabBinder.h"
#include "hub/ui/debug/IDebugPanelMediator.h"
#include "hub/ui/debug/PanelType.h"
#include "platform/core/Event.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

namespace hub {

// The four debug panels side by side under `root`, one in view at a time, and
// their tab bar. The container gives the windows' builders: it must bind
// framework::IMediatorInstantiator and framework::IFactorySceneObjects (the
// container-backed ones), and what the panels need.
class DebugScrollerDirector {
public:
    DebugScrollerDirector(std::shared_ptr<platform::DiContainer> container, platform::Transform* root);
    ~DebugScrollerDirector();
    DebugScrollerDirector(const DebugScrollerDirector&) = delete;
    DebugScrollerDirector& operator=(const DebugScrollerDirector&) = delete;

    // The tab bar's handler: brings the tab's panel into view.
    void ClickOpenTab(PanelType tab);
    // Brings `opened` into view from the panel `from`; the folder panel also
    // animates its own tab bar from `from`.
    void OpenPanel(PanelType opened, PanelType from);

    framework::ITabSwitcher<PanelType>* Switcher() const { return _switcher.Get(); }
    // The panel of the tab.
    IDebugPanelMediator* Panel(PanelType tab) const;

private:
    void Open(PanelType tab, const char* paramName);

    std::shared_ptr<framework::IWindowsManager> _windows;
    framework::MediatorToTabBinder<framework::MediatorType, PanelType> _mediatorBinder;
    std::vector<std::shared_ptr<framework::IMediator>> _created;
    std::map<PanelType, IDebugPanelMediator*> _panels;
    platform::Handle<framework::ITabSwitcher<PanelType>> _switcher;
    platform::Subscription _tabSubscription = 0;
};

}  // namespace hub
