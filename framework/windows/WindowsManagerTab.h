#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "framework/windows/IMediator.h"
#include "framework/windows/IMediatorInstantiator.h"
#include "framework/windows/ITabSwitcher.h"
#include "framework/windows/IWindowFactory.h"
#include "framework/windows/IWindowsManager.h"
#include "framework/windows/MediatorFilter.h"
#include "framework/windows/MediatorToTabBinder.h"
#include "framework/windows/WindowConstructorTab.h"
#include "framework/windows/WindowUI.h"
#include "platform/core/Exception.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

namespace framework {

// A fixed set of windows shown as tabs under one root, with a tab bar: every
// window of the binder is built up front, in the binder's order, and opening a
// tab slides it into view and the previous one aside. Stands where a windows
// manager is expected, but only opening is supported.
template <typename TTab>
    requires std::is_enum_v<TTab>
class WindowsManagerTab : public IWindowsManager {
public:
    // The tab bar comes from the factory's tab bar template, then one window per
    // binder entry; all of them under `root`.
    WindowsManagerTab(platform::Transform* root, std::shared_ptr<IWindowFactory> windowFactory,
                      MediatorToTabBinder<MediatorType, TTab> mediatorTabBinder)
        : _constructor(CreateSwitcher(*windowFactory, root), mediatorTabBinder),
          _windowFactory(std::move(windowFactory)),
          _root(root) {
        for (const auto& [mediatorType, tab] : mediatorTabBinder) {
            std::shared_ptr<IMediator> mediator;
            WindowUI* window = nullptr;
            const bool made = _windowFactory->TryCreateWindow(mediatorType, root, mediator, window);
            if (!made || !mediator || !window)
                throw platform::ArgumentNullException(
                    mediatorType.Name(), fmt::format("Can't create mediator {0}", mediatorType.FullName()));
            _constructor.InsertTab(std::move(mediator), *window);
        }
    }

    ITabSwitcher<TTab>* Switcher() const { return _constructor.Switcher(); }

    // Brings the tab of the class into view; `initWindow`, `mode` and `priority`
    // are not used and no mediator is returned. A class without a tab:
    // ArgumentException.
    std::shared_ptr<IMediator> OpenWindowOf(const MediatorType& mediatorType, WindowInit<IMediator>,
                                            OpenMode, int) override {
        if (!_constructor.Has(mediatorType))
            throw platform::ArgumentException(mediatorType.Name() + " not found!");
        _constructor.OpenWindowSilently(mediatorType, {});
        return nullptr;
    }

    // Tabs are neither closed, listed nor disposed by the manager.
    bool CloseWindowOf(const MediatorType&) override { throw platform::NotImplementedException(); }
    bool CloseWindowOf(const MediatorType&, const IMediator*) override {
        throw platform::NotImplementedException();
    }
    void CloseWindows() override { throw platform::NotImplementedException(); }
    bool TryGetWindowsOf(const MediatorFilter&, std::vector<std::shared_ptr<IMediator>>&) override {
        throw platform::NotImplementedException();
    }
    bool TryGetFirstWindowOf(const MediatorFilter&, std::shared_ptr<IMediator>&) override {
        throw platform::NotImplementedException();
    }
    void Dispose() override { throw platform::NotImplementedException(); }

private:
    // The factory's false is not an error here; the bar's absence shows when a tab needs it.
    static ITabSwitcher<TTab>* CreateSwitcher(IWindowFactory& windowFactory, platform::Transform* root) {
        ITabSwitcher<TTab>* switcher = nullptr;
        windowFactory.TryCreateTabSwitcher<TTab>(root, switcher);
        return switcher;
    }

    WindowConstructorTab<IMediator, TTab> _constructor;
    std::shared_ptr<IWindowFactory> _windowFactory;
    platform::Handle<platform::Transform> _root;
};

}  // namespace framework
