/*
 * Start routes each live button's click to ClickButton; OnDestroy takes these handlers, which
 * capture this, off the buttons that still exist.
 */
#include "hub/ui/DebugWindowViewUI.h"

namespace hub {

void DebugWindowViewUI::Start() {
    for (const auto& button : _windowButtons)
        if (auto* alive = button.Get())
            _subscriptions.emplace_back(button,
                                        alive->OnClickButton().Add([this](DebugWindowAction a) { ClickButton(a); }));
}

void DebugWindowViewUI::OnDestroy() {
    for (const auto& [button, id] : _subscriptions)
        if (auto* alive = button.Get()) alive->OnClickButton().Remove(id);
    _subscriptions.clear();
}

}  // namespace hub
