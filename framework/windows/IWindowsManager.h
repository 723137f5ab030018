#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "framework/windows/IMediator.h"
#include "framework/windows/IWindowsContainer.h"
#include "framework/windows/IMediatorInstantiator.h"
#include "framework/windows/OpenMode.h"

namespace framework {

// A callback run on a window's new mediator before the window is stacked.
template <typename TMediator>
using WindowInit = std::function<void(TMediator&)>;

namespace detail {

template <MediatorClass TMediator>
WindowInit<IMediator> EraseInit(WindowInit<TMediator> initWindow) {
    if (!initWindow) return {};
    return [initWindow = std::move(initWindow)](IMediator& mediator) {
        initWindow(dynamic_cast<TMediator&>(mediator));
    };
}

}  // namespace detail

// Opens and closes the windows of one screen, addressed by mediator class or
// mediator object.
class IWindowsManager : public IWindowsContainer {
public:
    // A new window of the class, always stacked; returns its mediator.
    template <MediatorClass TMediator>
    std::shared_ptr<TMediator> OpenWindow(WindowInit<TMediator> initWindow = {},
                                          OpenMode mode = OpenMode::Overlay, int priority = 0) {
        return std::dynamic_pointer_cast<TMediator>(OpenWindowOf(
            MediatorType::Of<TMediator>(), detail::EraseInit(std::move(initWindow)), mode, priority));
    }

    // Closes the lowest window whose mediator is exactly of the class.
    template <MediatorClass TMediator>
    bool CloseWindow() {
        return CloseWindowOf(MediatorType::Of<TMediator>());
    }

    // Closes the window of that very mediator.
    template <MediatorClass TMediator>
    bool CloseWindow(const TMediator* mediator) {
        return CloseWindowOf(MediatorType::Of<TMediator>(), mediator);
    }
    template <MediatorClass TMediator>
    bool CloseWindow(const std::shared_ptr<TMediator>& mediator) {
        return CloseWindow<TMediator>(mediator.get());
    }

    virtual void CloseWindows() = 0;

    // The generic operations with the class named at run time.
    virtual std::shared_ptr<IMediator> OpenWindowOf(const MediatorType& mediatorType,
                                                    WindowInit<IMediator> initWindow,
                                                    OpenMode mode, int priority) = 0;
    virtual bool CloseWindowOf(const MediatorType& mediatorType) = 0;
    virtual bool CloseWindowOf(const MediatorType& mediatorType, const IMediator* mediator) = 0;
};

}  // namespace framework
