#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Sprite.h"

namespace hub {

// The tabs of an animated tab bar and how they change: the chosen tab is wide,
// shows its name and lifts its icon; the others are narrow, hide their names
// and lower their icons. Filled on the template.
template <typename T>
class SwitcherConfiguration {
public:
    struct Tab {
        T _tabType{};
        platform::Handle<platform::RectTransform> _root;
        platform::Handle<platform::Image> _background;
        platform::Handle<platform::Button> _button;
        platform::Handle<platform::RectTransform> _icon;
        platform::Handle<platform::CanvasGroup> _canvasGroupText;
        platform::Handle<platform::Label> _name;
        platform::Handle<platform::Image> _mainIcon;
        platform::Handle<platform::RectTransform> _notificationRoot;
        platform::Handle<platform::Label> _notificationText;
    };

    struct Settings {
        float _selectableWidth = 200;
        float _inactiveWidth = 106;
        float _animationDuration = 0.2f;
        // The icon's local height in the chosen and in the other tabs.
        float _heightOffset = 5;
        float _normalHeight = -1;
    };

    platform::Handle<platform::RectTransform> _rootTabs;
    std::shared_ptr<platform::Sprite> _selectableTab;
    std::shared_ptr<platform::Sprite> _inactiveTab;
    Settings _settings;
    std::vector<Tab> _tabs;

    platform::Event<T>& OnClickTabButton() { return _onClickTabButton; }

    // Each tab's button reports its tab.
    void ObserveButtons() {
        for (const auto& tab : _tabs) {
            auto* button = tab._button.Get();
            if (!button) continue;
            const T type = tab._tabType;
            _buttonListeners.emplace_back(tab._button, button->OnClick().Add([this, type] { ClickCollectionButton(type); }));
        }
    }

    // Running sequences stop where they stand.
    void OnDestroy() {
        for (auto& [type, sequence] : _sequences)
            if (sequence) sequence.Kill(false);
        _sequences.clear();
        for (const auto& [button, id] : _buttonListeners)
            if (auto* alive = button.Get()) alive->OnClick().Remove(id);
        _buttonListeners.clear();
    }

    void Configure() {}

    void OpenTab(T type) {
        CollapseAllTab();
        ExpandTab(type);
    }

    void OpenTabSmooth(T target) {
        for (const auto& tab : _tabs) {
            if (tab._tabType == target) ExpandTabSmooth(tab._tabType);
            else CollapseTabSmooth(tab._tabType);
        }
    }

    void OpenTabSmooth(T from, T to) {
        if (!GetTabByType(from) || !GetTabByType(to)) {
            LogTabError(from);
            LogTabError(to);
            return;
        }
        CollapseAllTab();
        ExpandTab(from);
        if (from == to) return;
        CollapseTabSmooth(from);
        ExpandTabSmooth(to);
    }

    void CollapseAllTab() {
        for (const auto& tab : _tabs) CollapseTab(tab._tabType);
    }

    void CollapseTab(T type) { SetTab(type, false); }
    void ExpandTab(T type) { SetTab(type, true); }
    void CollapseTabSmooth(T type) { SetTabSmooth(type, false); }
    void ExpandTabSmooth(T type) { SetTabSmooth(type, true); }

    // The row as wide as its tabs together.
    void RecalculateCollectionSwitcher() {
        auto* rootTabs = _rootTabs.Get();
        if (!rootTabs) return;
        float width = 0;
        for (const auto& tab : _tabs)
            if (auto* root = tab._root.Get()) width += root->SizeDelta().x;
        rootTabs->SetSizeDelta({width, rootTabs->SizeDelta().y});
    }

    void SetImageAsSelectable(platform::Image& image) const { image.SetSprite(_selectableTab); }
    void SetImageAsInactive(platform::Image& image) const { image.SetSprite(_inactiveTab); }

    void ClickCollectionButton(T action) {
        if (_onClickTabButton.HasHandlers()) _onClickTabButton.Raise(action);
    }

    // The first tab of the type, or none.
    Tab* GetTabByType(T type) {
        for (auto& tab : _tabs)
            if (tab._tabType == type) return &tab;
        return nullptr;
    }

    static void LogTabError(T type) {
        framework::Log::Info(fmt::format("Tab type \"{0}\" not found. Check Availability!", platform::ToString(type)));
    }

    void SetTabName(T type, std::string tabName) {
        Tab* tab = GetTabByType(type);
        if (!tab) return LogTabError(type);
        if (auto* name = tab->_name.Get()) name->SetText(std::move(tabName));
    }

    void SetNotificationText(T type, std::string text) {
        Tab* tab = GetTabByType(type);
        auto* label = tab ? tab->_notificationText.Get() : nullptr;
        if (!label) return LogTabError(type);
        label->SetText(std::move(text));
    }

    void SetActiveTabNotification(T type, bool value) {
        Tab* tab = GetTabByType(type);
        auto* badge = tab ? tab->_notificationRoot.Get() : nullptr;
        if (!badge) return LogTabError(type);
        badge->Object().SetActive(value);
    }

private:
    void RebuildRow() {
        if (auto* rootTabs = _rootTabs.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rootTabs);
    }

    void SetTab(T type, bool expanded) {
        Tab* tab = GetTabByType(type);
        if (!tab) return LogTabError(type);
        const float width = expanded ? _settings._selectableWidth : _settings._inactiveWidth;
        if (auto* root = tab->_root.Get()) root->SetSizeDelta({width, root->SizeDelta().y});
        if (auto* background = tab->_background.Get()) expanded ? SetImageAsSelectable(*background)
                                                                 : SetImageAsInactive(*background);
        if (auto* icon = tab->_icon.Get()) {
            auto position = icon->LocalPosition();
            position.y = expanded ? _settings._heightOffset : _settings._normalHeight;
            icon->SetLocalPosition(position);
        }
        if (auto* text = tab->_canvasGroupText.Get()) text->SetAlpha(expanded ? 1.0f : 0.0f);
        RebuildRow();
    }

    void SetTabSmooth(T type, bool expanded) {
        Tab* tab = GetTabByType(type);
        if (!tab) return LogTabError(type);
        if (auto* background = tab->_background.Get()) expanded ? SetImageAsSelectable(*background)
                                                                 : SetImageAsInactive(*background);
        auto* icon = tab->_icon.Get();
        const auto iconPosition = icon ? icon->LocalPosition() : platform::Vector3::Zero();
        if (auto running = _sequences.find(type); running != _sequences.end() && running->second)
            running->second.Kill(false);

        const float duration = _settings._animationDuration;
        auto sequence = platform::Tweens::CreateSequence();
        if (auto* root = tab->_root.Get()) {
            const platform::Handle<platform::RectTransform> rect(root);
            const float width = expanded ? _settings._selectableWidth : _settings._inactiveWidth;
            sequence.Join(platform::Tweens::To([rect] { return rect ? rect->SizeDelta() : platform::Vector2::Zero(); },
                                               [rect](platform::Vector2 size) {
                                                   if (rect) rect->SetSizeDelta(size);
                                               },
                                               platform::Vector2{width, root->SizeDelta().y}, duration));
        }
        if (icon) {
            auto target = iconPosition;
            target.y = expanded ? _settings._heightOffset : _settings._normalHeight;
            sequence.Join(platform::Tweens::LocalMove(*icon, target, duration));
        }
        if (auto* text = tab->_canvasGroupText.Get()) {
            const platform::Handle<platform::CanvasGroup> group(text);
            sequence.Join(platform::Tweens::To([group] { return group ? group->Alpha() : 0.0f; },
                                               [group](float alpha) {
                                                   if (group) group->SetAlpha(alpha);
                                               },
                                               expanded ? 1.0f : 0.0f, duration));
        }
        sequence.OnUpdate([this] { RebuildRow(); });
        _sequences[type] = sequence;
    }

    platform::Event<T> _onClickTabButton;
    // At most one running sequence per tab.
    std::map<T, platform::Sequence> _sequences;
    std::vector<std::pair<platform::Handle<platform::Button>, platform::Subscription>> _buttonListeners;
};

}  // namespace hub
