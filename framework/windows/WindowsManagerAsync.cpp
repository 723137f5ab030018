#include "framework/windows/WindowsManagerAsync.h"

#include <utility>

#include "framework/windows/MediatorFilter.h"
#include "platform/core/Exception.h"
#include "platform/tasks/WhenAll.h"

namespace framework {

WindowsManagerAsync::WindowsManagerAsync(std::shared_ptr<IWindowFactory> windowFactory,
                                         platform::Transform* rootUi,
                                         std::shared_ptr<WindowSettings>,
                                         std::shared_ptr<IWindowTransition> openTransition,
                                         std::shared_ptr<IWindowTransition> closeTransition)
    : WindowsManager(std::move(windowFactory), rootUi, "WindowsManagerAsync"),
      _defaultOpenTransition(std::move(openTransition)),
      _defaultCloseTransition(std::move(closeTransition)) {}

std::shared_ptr<IWindowTransition> WindowsManagerAsync::Pick(
    std::shared_ptr<IWindowTransition> transition,
    const std::shared_ptr<IWindowTransition>& fallback) const {
    return transition ? std::move(transition) : fallback;
}

platform::Task<std::shared_ptr<IMediator>> WindowsManagerAsync::OpenWindowOnTopAsyncOf(
    const MediatorType& mediatorType, std::shared_ptr<IWindowTransition> transition,
    WindowInit<IMediator> initWindow) {
    return OpenOnTop(WindowConstructor, Pick(std::move(transition), _defaultOpenTransition),
                     mediatorType, std::move(initWindow));
}

platform::Task<bool> WindowsManagerAsync::CloseWindowAsyncOf(
    const MediatorType& mediatorType, std::shared_ptr<IWindowTransition> transition) {
    const auto& stack = *WindowConstructor;
    for (int i = 0; i < stack.Count(); ++i) {
        const auto& record = stack[i];
        if (!record.Mediator || !IsExactly(*record.Mediator, mediatorType)) continue;
        // Only the top window uncovers the one beneath it.
        std::optional<Record> reveal;
        if (i == stack.Count() - 1 && i > 0) reveal = stack[i - 1];
        return CommonClose(WindowConstructor, Pick(std::move(transition), _defaultCloseTransition),
                           record, std::move(reveal));
    }
    return platform::Task<bool>::FromResult(false);
}

platform::Task<bool> WindowsManagerAsync::CloseWindowAsyncOf(
    const MediatorType&, std::shared_ptr<IWindowTransition> transition, const IMediator* mediator) {
    const auto at = mediator ? WindowConstructor->IndexOf(mediator) : std::nullopt;
    if (!at) return platform::Task<bool>::FromResult(false);
    const auto& stack = *WindowConstructor;
    std::optional<Record> reveal;
    if (*at > 0) reveal = stack[*at - 1];
    return CommonClose(WindowConstructor, Pick(std::move(transition), _defaultCloseTransition),
                       stack[*at], std::move(reveal));
}

platform::Task<std::shared_ptr<IMediator>> WindowsManagerAsync::OpenOnTop(
    std::shared_ptr<Stack> stack, std::shared_ptr<IWindowTransition> transition,
    const MediatorType& mediatorType, WindowInit<IMediator> initWindow) {
    if (!transition) throw platform::ArgumentNullException("transition");
    std::optional<Record> covered;
    if (stack->Count() > 0) covered = (*stack)[stack->Count() - 1];
    const Record opened = stack->OpenWindowSilently(mediatorType, std::move(initWindow));

    auto closing = covered && covered->Mediator ? transition->Close(*covered)
                                                : platform::Task<>::CompletedTask();
    auto opening = transition->Open(opened);
    if (covered && covered->Mediator) covered->Mediator->SetInteraction(false);
    opened.Mediator->SetInteraction(false);
    co_await platform::WhenAll(std::move(closing), std::move(opening));
    opened.Mediator->SetInteraction(true);
    co_return opened.Mediator;
}

platform::Task<bool> WindowsManagerAsync::CommonClose(std::shared_ptr<Stack> stack,
                                                      std::shared_ptr<IWindowTransition> transition,
                                                      Record closing, std::optional<Record> reveal) {
    if (!transition) throw platform::ArgumentNullException("transition");
    const bool revealing = reveal && reveal->Mediator;
    auto hiding = transition->Close(closing);
    auto showing = revealing ? transition->Open(*reveal) : platform::Task<>::CompletedTask();
    closing.Mediator->SetInteraction(false);
    if (revealing) reveal->Mediator->SetInteraction(false);
    co_await platform::WhenAll(std::move(hiding), std::move(showing));
    if (revealing) reveal->Mediator->SetInteraction(true);
    // Other opens and closes may have run meanwhile: the window's position now,
    // not the one it had when the close began.
    const auto at = stack->IndexOf(closing.Mediator.get());
    if (!at) co_return false;
    stack->CloseWindow(*at);
    co_return true;
}

}  // namespace framework
