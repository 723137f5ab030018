#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/windows/IWindowFactory.h"
#include "framework/windows/IWindowsManager.h"
#include "framework/windows/WindowConstructor.h"
#include "platform/scene/Transform.h"

namespace framework {

// The synchronous window stack manager: opening puts a new window on top and
// takes focus and input from the one below without hiding it; closing destroys
// a window and hands focus and input back to the window beneath it.
class WindowsManager : public virtual IWindowsManager {
public:
    // Creates the windows root under `rootUi` (none: the top level of the scene).
    WindowsManager(std::shared_ptr<IWindowFactory> windowFactory, platform::Transform* rootUi);

    // As OpenWindow, but the window below is also hidden and shown again.
    template <MediatorClass TMediator>
    std::shared_ptr<TMediator> OpenWindowOver(WindowInit<TMediator> initWindow = {}) {
        return std::dynamic_pointer_cast<TMediator>(
            OpenWindowOverOf(MediatorType::Of<TMediator>(), detail::EraseInit(std::move(initWindow))));
    }
    std::shared_ptr<IMediator> OpenWindowOverOf(const MediatorType& mediatorType,
                                                WindowInit<IMediator> initWindow);

    std::shared_ptr<IMediator> OpenWindowOf(const MediatorType& mediatorType,
                                            WindowInit<IMediator> initWindow, OpenMode mode,
                                            int priority) override;
    bool CloseWindowOf(const MediatorType& mediatorType) override;
    bool CloseWindowOf(const MediatorType& mediatorType, const IMediator* mediator) override;
    void CloseWindows() override;
    bool TryGetWindowsOf(const MediatorFilter& filter,
                         std::vector<std::shared_ptr<IMediator>>& mediator) override;
    bool TryGetFirstWindowOf(const MediatorFilter& filter,
                             std::shared_ptr<IMediator>& mediator) override;
    void Dispose() override;

protected:
    // `className` names the manager in its warnings: the most derived class.
    WindowsManager(std::shared_ptr<IWindowFactory> windowFactory, platform::Transform* rootUi,
                   std::string_view className);

    // Shared, so that pending asynchronous work keeps it alive.
    const std::shared_ptr<framework::WindowConstructor<IMediator>> WindowConstructor;

private:
    static platform::Transform* CreateRoot(IWindowFactory& windowFactory,
                                           platform::Transform* rootUi,
                                           std::string_view className);
};

}  // namespace framework
