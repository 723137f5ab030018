#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/windows/IMediator.h"
#include "framework/windows/IMediatorInstantiator.h"
#include "framework/windows/ITabSwitcher.h"
#include "framework/windows/IWindowsManager.h"
#include "framework/windows/MediatorFilter.h"
#include "framework/windows/MediatorToTabBinder.h"
#include "framework/windows/WindowData.h"
#include "framework/windows/WindowUI.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Exception.h"
#include "platform/core/IDisposable.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Screen.h"

namespace framework {

// Where a tab window is moved off screen.
enum class AttachSide : std::uint8_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

}  // namespace framework

template <>
struct platform::EnumNames<framework::AttachSide> {
    static constexpr std::array<std::pair<framework::AttachSide, std::string_view>, 4> entries{{
        {framework::AttachSide::Left, "Left"},
        {framework::AttachSide::Right, "Right"},
        {framework::AttachSide::Top, "Top"},
        {framework::AttachSide::Bottom, "Bottom"},
    }};
};

namespace framework {

// The tab windows side by side, in creation order: every tab but the open one
// waits one screen width aside, and the tab bar marks the open one. Tabs are
// never closed. Mediator callbacks may run any code, so each step works on a
// copy of its record.
template <typename T, typename TType>
    requires std::is_enum_v<TType>
class WindowConstructorTab : public platform::IDisposable {
public:
    using AttachSide = framework::AttachSide;
    using Records = std::vector<WindowData<T>>;

    WindowConstructorTab(ITabSwitcher<TType>* switcher, MediatorToTabBinder<MediatorType, TType> tabBinder)
        : _tabBinder(std::move(tabBinder)), _switcher(switcher) {
        _windows.reserve(8);
    }

    // The tab bar; none when the factory made none or it has been destroyed.
    ITabSwitcher<TType>* Switcher() const { return _switcher.Get(); }

    int Count() const { return static_cast<int>(_windows.size()); }
    // Position of the open tab; -1 while none is open.
    int OpenedIndex() const { return _openedIndex; }

    // Fits the tab's rectangle above the bar, parks the window one screen width
    // to the right and initialises it.
    void InsertTab(std::shared_ptr<T> mediator, WindowUI& window) {
        if (!mediator) throw platform::ArgumentNullException("mediator");
        WindowData<T> record;
        record.Mediator = std::move(mediator);
        record.Rectangle = window.GetRectTransform();
        record.Group = window.group;
        record.Tab = window.overrideTabView ? window.overrideTabView : record.Rectangle;

        const float height = Bar().Height();
        if (auto* tab = record.Tab.Get()) {
            tab->SetSizeDelta({tab->SizeDelta().x, -height});
            tab->SetAnchoredPosition(tab->AnchoredPosition() + platform::Vector2(0.0f, height / 2.0f));
        }
        MoveUIWindow(record.Rectangle.Get(), AttachSide::Right, false);
        record.Mediator->OnInitialize();
        _windows.push_back(record);
        Bar().SetAsLastSibling();
    }

    // A tab whose mediator is exactly of the class.
    template <MediatorClass TMediator>
    bool Has() const {
        return Has(MediatorType::Of<TMediator>());
    }
    bool Has(const MediatorType& mediatorType) const { return Find(mediatorType).has_value(); }

    template <MediatorClass TMediator>
    WindowData<T> OpenWindowSilently(WindowInit<TMediator> initWindow = {}) {
        return OpenWindowSilently(MediatorType::Of<TMediator>(), detail::EraseInit(std::move(initWindow)));
    }

    // Brings the tab of the class into view, hands it to `initWindow`, moves the
    // previously open tab aside (left when the new one comes later in the list,
    // right when earlier) and marks the tab on the bar. The open tab: nothing.
    WindowData<T> OpenWindowSilently(const MediatorType& mediatorType, WindowInit<IMediator> initWindow) {
        const int index = OnlyIndexOf(mediatorType);
        const WindowData<T> record = _windows[static_cast<std::size_t>(index)];
        if (index == _openedIndex) return record;
        // Looked up first: a missing bar or tab value must not leave two tabs moved.
        auto& bar = Bar();
        const TType tab = _tabBinder[mediatorType];
        const AttachSide side = index < _openedIndex ? AttachSide::Right : AttachSide::Left;

        record.Mediator->SetInteraction(true);
        record.Mediator->OnFocus();
        MoveUIWindow(record.Rectangle.Get(), side, true);
        if (initWindow) initWindow(*record.Mediator);

        if (_openedIndex >= 0) {
            const WindowData<T> opened = _windows[static_cast<std::size_t>(_openedIndex)];
            opened.Mediator->SetInteraction(false);
            opened.Mediator->OnUnfocused();
            MoveUIWindow(opened.Rectangle.Get(), side, false);
        }
        bar.OpenTabSmooth(tab);
        _openedIndex = index;
        return record;
    }

    const WindowData<T>& operator[](int index) const {
        if (index < 0 || index >= Count()) throw platform::ArgumentOutOfRangeException("index");
        return _windows[static_cast<std::size_t>(index)];
    }

    // The first record holding that very mediator.
    std::optional<WindowData<T>> Find(const T* mediator) const {
        for (const auto& record : _windows)
            if (record.Mediator.get() == mediator) return record;
        return std::nullopt;
    }

    // The first record whose mediator is exactly of the class.
    std::optional<WindowData<T>> Find(const MediatorType& mediatorType) const {
        for (const auto& record : _windows)
            if (IsExactly(*record.Mediator, mediatorType)) return record;
        return std::nullopt;
    }
    template <MediatorClass TMediator>
    std::optional<WindowData<T>> Find() const {
        return Find(MediatorType::Of<TMediator>());
    }

    typename Records::const_iterator begin() const { return _windows.begin(); }
    typename Records::const_iterator end() const { return _windows.end(); }

    // Tab windows belong to their root, not to this list.
    void Dispose() override {}

    // Into view (x = 0, `side` ignored), or one screen width towards `side`.
    // A window whose view is gone is not moved.
    static void MoveUIWindow(platform::RectTransform* rectangle, AttachSide side, bool isView) {
        float shift = 0.0f;
        if (!isView) {
            const auto width = static_cast<float>(platform::Screen::Width());
            switch (side) {
                case AttachSide::Right: shift = width; break;
                case AttachSide::Left: shift = -width; break;
                default: throw platform::ArgumentOutOfRangeException("side");
            }
        }
        if (!rectangle) return;
        auto position = rectangle->AnchoredPosition();
        position.x = isView ? 0.0f : position.x + shift;
        rectangle->SetAnchoredPosition(position);
    }

private:
    ITabSwitcher<TType>& Bar() const {
        auto* bar = _switcher.Get();
        if (!bar) throw platform::NullReferenceException();
        return *bar;
    }

    // One tab per class: a second one is an index error, none a range error.
    int OnlyIndexOf(const MediatorType& mediatorType) const {
        std::optional<int> found;
        for (int i = 0; i < Count(); ++i) {
            if (!IsExactly(*_windows[static_cast<std::size_t>(i)].Mediator, mediatorType)) continue;
            if (found) throw platform::IndexOutOfRangeException();
            found = i;
        }
        if (!found) throw platform::ArgumentOutOfRangeException("index");
        return *found;
    }

    MediatorToTabBinder<MediatorType, TType> _tabBinder;
    platform::Handle<ITabSwitcher<TType>> _switcher;
    Records _windows;
    int _openedIndex = -1;
};

}  // namespace framework
