#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "framework/windows/IMediator.h"
#include "framework/windows/IWindowFactory.h"
#include "framework/windows/IWindowsManager.h"
#include "framework/windows/IMediatorInstantiator.h"
#include "framework/windows/WindowData.h"
#include "platform/core/Exception.h"
#include "platform/core/IDisposable.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

namespace framework {

// The window stack over a windows root: index 0 is the bottom, the last index
// the top. Mediator callbacks may open or close windows themselves, so every
// step works on a copy of its record and finds a record again after a callback.
template <typename T>
class WindowConstructor : public platform::IDisposable {
public:
    using Records = std::vector<WindowData<T>>;

    WindowConstructor(std::shared_ptr<IWindowFactory> windowFactory, platform::Transform* root)
        : _windowFactory(std::move(windowFactory)), _root(root) {
        _windows.reserve(8);
    }

    int Count() const { return static_cast<int>(_windows.size()); }

    const WindowData<T>& operator[](int index) const {
        if (index < 0 || index >= Count()) throw platform::ArgumentOutOfRangeException("index");
        return _windows[static_cast<std::size_t>(index)];
    }

    typename Records::const_iterator begin() const { return _windows.begin(); }
    typename Records::const_iterator end() const { return _windows.end(); }

    // The windows root; none puts new windows at the top level of the scene.
    platform::Transform* Root() const { return _root.Get(); }

    // Position of the record holding that very mediator, lowest first.
    std::optional<int> IndexOf(const T* mediator) const {
        for (int i = 0; i < Count(); ++i)
            if (_windows[static_cast<std::size_t>(i)].Mediator.get() == mediator) return i;
        return std::nullopt;
    }

    template <MediatorClass TMediator>
    WindowData<T> OpenWindowSilently(WindowInit<TMediator> initWindow = {}) {
        return OpenWindowSilently(MediatorType::Of<TMediator>(),
                                  detail::EraseInit(std::move(initWindow)));
    }

    // Creates, shows, enables, initialises and focuses a new window, hands it to
    // `initWindow`, stacks it and only then unfocuses the window below.
    WindowData<T> OpenWindowSilently(const MediatorType& mediatorType, WindowInit<IMediator> initWindow) {
        std::shared_ptr<IMediator> created;
        WindowUI* window = nullptr;
        const bool made =
            _windowFactory->TryCreateWindowOf(mediatorType, _root.Get(), created, window);
        auto mediator = std::dynamic_pointer_cast<T>(created);
        if (!made || !mediator || !window)
            throw platform::ArgumentNullException(
                mediatorType.Name(), fmt::format("Can't create mediator {0}", mediatorType.FullName()));

        mediator->SetActive(true);
        mediator->SetInteraction(true);
        mediator->OnInitialize();
        mediator->OnFocus();
        if (initWindow) initWindow(*mediator);

        WindowData<T> record;
        record.Mediator = mediator;
        record.Rectangle = window->overrideTransition ? window->overrideTransition.Get()
                                                      : window->GetRectTransform();
        record.Group = window->group;
        record.Mode = OpenMode::Silently;
        record.Motor = window->overrideTransition ? window->overrideTransition : record.Rectangle;

        std::optional<WindowData<T>> previous;
        if (!_windows.empty()) previous = _windows.back();
        _windows.push_back(record);

        if (previous && previous->Mediator) {
            previous->Mediator->OnUnfocused();
            previous->Mediator->SetInteraction(false);
            previous->Mediator->SetActive(record.Mode == OpenMode::Silently);
        }
        return record;
    }

    // Unfocuses, destroys and removes the window at `index`, then focuses and
    // enables the window that was directly beneath it; nothing outside the list.
    void CloseWindow(int index) {
        if (index < 0 || index >= Count()) return;
        const WindowData<T> record = _windows[static_cast<std::size_t>(index)];
        if (record.Mediator) {
            record.Mediator->OnUnfocused();
            record.Mediator->OnDestroy();
            record.Mediator->Destroy();
        }
        const auto at = IndexOf(record.Mediator.get());
        if (!at) return;
        _windows.erase(_windows.begin() + *at);
        const int below = *at - 1;
        if (below < 0 || below >= Count()) return;
        const auto mediator = _windows[static_cast<std::size_t>(below)].Mediator;
        if (!mediator) return;
        mediator->SetActive(true);
        mediator->SetInteraction(true);
        mediator->OnFocus();
        mediator->SetPosition(platform::Vector3::Zero());
        ApplyVisibility();
    }

    void HideWindow(int index, bool deactivateLastWindow) {
        if (index < 0 || index >= Count()) return;
        const auto mediator = _windows[static_cast<std::size_t>(index)].Mediator;
        if (!mediator) return;
        mediator->OnUnfocused();
        if (deactivateLastWindow) mediator->SetActive(false);
    }

    // Closes every window from the top down; each close focuses the window
    // below, which is closed next.
    void Dispose() override {
        for (int position = Count() - 1; position >= 0; --position) CloseWindow(position);
        _windows.clear();
    }

private:
    // From the second window from the top down: shown under a Silently window,
    // hidden under an Overlay one, where the walk ends.
    void ApplyVisibility() {
        for (int i = Count() - 2; i >= 0; --i) {
            if (i + 1 >= Count()) continue;
            const bool shown = _windows[static_cast<std::size_t>(i) + 1].Mode == OpenMode::Silently;
            const auto mediator = _windows[static_cast<std::size_t>(i)].Mediator;
            if (mediator) mediator->SetActive(shown);
            if (!shown) break;
        }
    }

    Records _windows;
    std::shared_ptr<IWindowFactory> _windowFactory;
    platform::Handle<platform::Transform> _root;
};

}  // namespace framework
