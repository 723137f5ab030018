#pragma once

#include <memory>
#include <utility>

#include "framework/windows/IWindowTransition.h"
#include "framework/windows/IWindowsManager.h"
#include "platform/tasks/Task.h"

namespace framework {

namespace detail {

template <MediatorClass TMediator>
platform::Task<std::shared_ptr<TMediator>> CastMediator(
    platform::Task<std::shared_ptr<IMediator>> opening) {
    co_return std::dynamic_pointer_cast<TMediator>(co_await opening);
}

}  // namespace detail

// The windows manager with animation: each operation runs a transition on the
// window that opens or closes and on the window it covers or uncovers, and its
// task completes when both have ended. Without a transition argument the
// manager's default for opening or closing runs. Failures complete the task.
class IWindowsManagerAsync : public virtual IWindowsManager {
public:
    template <MediatorClass TMediator>
    platform::Task<std::shared_ptr<TMediator>> OpenWindowOnTopAsync(WindowInit<TMediator> initWindow = {}) {
        return OpenWindowOnTopAsync<TMediator>(nullptr, std::move(initWindow));
    }
    template <MediatorClass TMediator>
    platform::Task<std::shared_ptr<TMediator>> OpenWindowOnTopAsync(
        std::shared_ptr<IWindowTransition> transition, WindowInit<TMediator> initWindow = {}) {
        return detail::CastMediator<TMediator>(OpenWindowOnTopAsyncOf(
            MediatorType::Of<TMediator>(), std::move(transition),
            detail::EraseInit(std::move(initWindow))));
    }

    // By type: the lowest window whose mediator is exactly of the class.
    template <MediatorClass TMediator>
    platform::Task<bool> CloseWindowAsync() {
        return CloseWindowAsyncOf(MediatorType::Of<TMediator>(), nullptr);
    }
    template <MediatorClass TMediator>
    platform::Task<bool> CloseWindowAsync(std::shared_ptr<IWindowTransition> transition) {
        return CloseWindowAsyncOf(MediatorType::Of<TMediator>(), std::move(transition));
    }

    // By mediator: the window of that very mediator; none matches nothing.
    template <MediatorClass TMediator>
    platform::Task<bool> CloseWindowAsync(const TMediator* mediator) {
        return CloseWindowAsyncOf(MediatorType::Of<TMediator>(), nullptr, mediator);
    }
    template <MediatorClass TMediator>
    platform::Task<bool> CloseWindowAsync(const std::shared_ptr<TMediator>& mediator) {
        return CloseWindowAsync<TMediator>(mediator.get());
    }
    template <MediatorClass TMediator>
    platform::Task<bool> CloseWindowAsync(std::shared_ptr<IWindowTransition> transition,
                                          const TMediator* mediator) {
        return CloseWindowAsyncOf(MediatorType::Of<TMediator>(), std::move(transition), mediator);
    }
    template <MediatorClass TMediator>
    platform::Task<bool> CloseWindowAsync(std::shared_ptr<IWindowTransition> transition,
                                          const std::shared_ptr<TMediator>& mediator) {
        return CloseWindowAsync<TMediator>(std::move(transition), mediator.get());
    }

    // The generic operations with the class named at run time; a transition of
    // none stands for the manager's default.
    virtual platform::Task<std::shared_ptr<IMediator>> OpenWindowOnTopAsyncOf(
        const MediatorType& mediatorType, std::shared_ptr<IWindowTransition> transition,
        WindowInit<IMediator> initWindow) = 0;
    virtual platform::Task<bool> CloseWindowAsyncOf(const MediatorType& mediatorType,
                                                    std::shared_ptr<IWindowTransition> transition) = 0;
    virtual platform::Task<bool> CloseWindowAsyncOf(const MediatorType& mediatorType,
                                                    std::shared_ptr<IWindowTransition> transition,
                                                    const IMediator* mediator) = 0;
};

}  // namespace framework
