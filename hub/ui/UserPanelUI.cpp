/*
 * Forwards toggle changes as one event that carries the tab, and sets the toggles back without
 * raising it. Start() attaches a listener to the toggles present in _panels, so the list must be
 * filled before; OnDestroy() removes them.
 */
#include "hub/ui/UserPanelUI.h"

#include <algorithm>

#include "hub/ui/ActionOutOfRange.h"

namespace hub {

void UserPanelUI::Start() {
    for (const auto& panel : _panels) {
        auto* toggle = panel.toggle.Get();
        if (!toggle) continue;
        const auto type = panel.type;
        // The handle is kept beside the id, so that OnDestroy can skip a toggle that is already
        // gone.
        _listeners.emplace_back(panel.toggle,
                                toggle->OnValueChanged().Add([this, type](bool isOn) { ClickToPanel(type, isOn); }));
    }
}

void UserPanelUI::OnDestroy() {
    for (const auto& [toggle, id] : _listeners)
        if (auto* alive = toggle.Get()) alive->OnValueChanged().Remove(id);
    _listeners.clear();
}

void UserPanelUI::SetViewAsActive(const std::vector<UserPanelType>& types) {
    for (const auto& panel : _panels)
        if (auto* toggle = panel.toggle.Get())
            toggle->SetIsOnWithoutNotify(std::find(types.begin(), types.end(), panel.type) != types.end());
}

void UserPanelUI::ClickToPanel(UserPanelType type, bool isActive) {
    if (_onClickToPanel.HasHandlers()) _onClickToPanel.Raise(type, isActive);
}

void UserPanelUI::SwitchTab(UserPanelType own, UserPanelType panelType, const std::function<void()>& closeOwn,
                            const std::function<void(UserPanelType)>& openTab) {
    // The tap has already changed a toggle, so the bar is put back first; this also undoes a tap
    // that switched the own tab off.
    SetViewAsActive({own});
    if (panelType == own) return;
    switch (panelType) {
        case UserPanelType::Home:
        case UserPanelType::Settings:
        case UserPanelType::Categories:
        case UserPanelType::Community:
            break;
        default:
            throw ActionOutOfRange("panelType", panelType);
    }
    // From here on no member is touched, since closing may free this bar together with its window.
    closeOwn();
    openTab(panelType);
}

}  // namespace hub
