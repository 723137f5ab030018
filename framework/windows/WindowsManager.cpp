#include "framework/windows/WindowsManager.h"

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "framework/windows/MediatorFilter.h"
#include "platform/core/Exception.h"

namespace framework {

WindowsManager::WindowsManager(std::shared_ptr<IWindowFactory> windowFactory,
                               platform::Transform* rootUi)
    : WindowsManager(std::move(windowFactory), rootUi, "WindowsManager") {}

WindowsManager::WindowsManager(std::shared_ptr<IWindowFactory> windowFactory,
                               platform::Transform* rootUi, std::string_view className)
    : WindowConstructor(std::make_shared<framework::WindowConstructor<IMediator>>(
          windowFactory, CreateRoot(*windowFactory, rootUi, className))) {}

platform::Transform* WindowsManager::CreateRoot(IWindowFactory& windowFactory,
                                                platform::Transform* rootUi,
                                                std::string_view className) {
    platform::Transform* uiRoot = nullptr;
    if (!windowFactory.TryCreateWindowsRoot(rootUi, uiRoot)) {
        Log::Warning(fmt::format("In {0} empty root", className));
        return nullptr;
    }
    return uiRoot;
}

std::shared_ptr<IMediator> WindowsManager::OpenWindowOf(const MediatorType& mediatorType,
                                                        WindowInit<IMediator> initWindow,
                                                        OpenMode, int) {
    WindowConstructor->HideWindow(WindowConstructor->Count() - 1, false);
    return WindowConstructor->OpenWindowSilently(mediatorType, std::move(initWindow)).Mediator;
}

std::shared_ptr<IMediator> WindowsManager::OpenWindowOverOf(const MediatorType& mediatorType,
                                                            WindowInit<IMediator> initWindow) {
    WindowConstructor->HideWindow(WindowConstructor->Count() - 1, true);
    return WindowConstructor->OpenWindowSilently(mediatorType, std::move(initWindow)).Mediator;
}

bool WindowsManager::CloseWindowOf(const MediatorType& mediatorType) {
    const auto& stack = *WindowConstructor;
    for (int i = 0; i < stack.Count(); ++i) {
        const auto& mediator = stack[i].Mediator;
        if (mediator && IsExactly(*mediator, mediatorType)) {
            WindowConstructor->CloseWindow(i);
            return true;
        }
    }
    Log::Warning(fmt::format("No {0} window found to close", mediatorType.FullName()));
    return false;
}

bool WindowsManager::CloseWindowOf(const MediatorType& mediatorType, const IMediator* mediator) {
    if (!mediator)
        throw platform::ArgumentNullException(
            fmt::format("Close {0} null mediator", mediatorType.FullName()));
    if (const auto at = WindowConstructor->IndexOf(mediator)) {
        WindowConstructor->CloseWindow(*at);
        return true;
    }
    Log::Warning("No " + mediatorType.Name() + " window found to close");
    return false;
}

void WindowsManager::CloseWindows() {
    for (int position = WindowConstructor->Count() - 1; position >= 0; --position)
        WindowConstructor->CloseWindow(position);
}

bool WindowsManager::TryGetWindowsOf(const MediatorFilter& filter,
                                     std::vector<std::shared_ptr<IMediator>>& mediator) {
    mediator.clear();
    for (const auto& record : *WindowConstructor)
        if (record.Mediator && filter.Matches(*record.Mediator)) mediator.push_back(record.Mediator);
    return !mediator.empty();
}

bool WindowsManager::TryGetFirstWindowOf(const MediatorFilter& filter,
                                         std::shared_ptr<IMediator>& mediator) {
    mediator.reset();
    for (const auto& record : *WindowConstructor) {
        if (record.Mediator && filter.Matches(*record.Mediator)) {
            mediator = record.Mediator;
            return true;
        }
    }
    return false;
}

void WindowsManager::Dispose() { WindowConstructor->Dispose(); }

}  // namespace framework
