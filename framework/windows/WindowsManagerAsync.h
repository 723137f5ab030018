#pragma once

#include <memory>
#include <optional>

#include "framework/windows/IWindowTransition.h"
#include "framework/windows/IWindowsManagerAsync.h"
#include "framework/windows/WindowsManager.h"

namespace framework {

class WindowSettings;

// The window stack with animated opens and closes. Its synchronous operations
// are those of WindowsManager and run no transition.
class WindowsManagerAsync : public WindowsManager, public IWindowsManagerAsync {
public:
    // `settings` is kept for the signature's sake and not used.
    WindowsManagerAsync(std::shared_ptr<IWindowFactory> windowFactory, platform::Transform* rootUi,
                        std::shared_ptr<WindowSettings> settings,
                        std::shared_ptr<IWindowTransition> openTransition,
                        std::shared_ptr<IWindowTransition> closeTransition);

    // The same as OpenWindowOnTopAsync.
    template <MediatorClass TMediator>
    platform::Task<std::shared_ptr<TMediator>> OpenWindowOverAsync(WindowInit<TMediator> initWindow = {}) {
        return OpenWindowOnTopAsync<TMediator>(std::move(initWindow));
    }
    template <MediatorClass TMediator>
    platform::Task<std::shared_ptr<TMediator>> OpenWindowOverAsync(
        std::shared_ptr<IWindowTransition> transition, WindowInit<TMediator> initWindow = {}) {
        return OpenWindowOnTopAsync<TMediator>(std::move(transition), std::move(initWindow));
    }

    platform::Task<std::shared_ptr<IMediator>> OpenWindowOnTopAsyncOf(
        const MediatorType& mediatorType, std::shared_ptr<IWindowTransition> transition,
        WindowInit<IMediator> initWindow) override;
    platform::Task<bool> CloseWindowAsyncOf(const MediatorType& mediatorType,
                                            std::shared_ptr<IWindowTransition> transition) override;
    platform::Task<bool> CloseWindowAsyncOf(const MediatorType& mediatorType,
                                            std::shared_ptr<IWindowTransition> transition,
                                            const IMediator* mediator) override;

private:
    using Stack = framework::WindowConstructor<IMediator>;
    using Record = WindowData<IMediator>;

    std::shared_ptr<IWindowTransition> Pick(std::shared_ptr<IWindowTransition> transition,
                                            const std::shared_ptr<IWindowTransition>& fallback) const;

    static platform::Task<std::shared_ptr<IMediator>> OpenOnTop(
        std::shared_ptr<Stack> stack, std::shared_ptr<IWindowTransition> transition,
        const MediatorType& mediatorType, WindowInit<IMediator> initWindow);
    static platform::Task<bool> CommonClose(std::shared_ptr<Stack> stack,
                                            std::shared_ptr<IWindowTransition> transition,
                                            Record closing, std::optional<Record> reveal);

    std::shared_ptr<IWindowTransition> _defaultOpenTransition;
    std::shared_ptr<IWindowTransition> _defaultCloseTransition;
};

}  // namespace framework
