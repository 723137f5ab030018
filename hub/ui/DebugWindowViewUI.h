/*
 * Merges the clicks of several buttons into one event, so a listener subscribes to the window
 * alone, and gathers the configuration text in one label. Without a label, or without handlers on
 * the event, the calls do nothing.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/windows/WindowUI.h"
#include "hub/ui/DebugWindowButtonUI.h"
#include "platform/core/Event.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Label.h"

namespace hub {

// The testers' window that lists the loaded remote configuration values.
class DebugWindowViewUI : public framework::WindowUI {
public:
    // Must be filled before Start, which subscribes once to the buttons listed at that moment.
    std::vector<platform::Handle<DebugWindowButtonUI>> _windowButtons;
    platform::Handle<platform::Label> _configValue;

    platform::Event<DebugWindowAction>& OnClickButton() { return _onClickButton; }

    // Appended to what the label already shows.
    void AddConfigValue(std::string_view text) {
        if (auto* label = _configValue.Get()) label->SetText(label->Text() + std::string(text));
    }

    void ClickButton(DebugWindowAction action) {
        if (_onClickButton.HasHandlers()) _onClickButton.Raise(action);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Event<DebugWindowAction> _onClickButton;
    std::vector<std::pair<platform::Handle<DebugWindowButtonUI>, platform::Subscription>> _subscriptions;
};

}  // namespace hub
