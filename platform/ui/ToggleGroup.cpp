#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/core/Exception.h"
#include "platform/ui/Toggle.h"

namespace platform {

std::vector<Toggle*> ToggleGroup::Live() const {
    std::vector<Toggle*> live;
    for (const auto& handle : toggles_)
        if (Toggle* toggle = handle.Get()) live.push_back(toggle);
    return live;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    const auto live = Live();
    if (std::find(live.begin(), live.end(), &toggle) == live.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    toggles_.erase(
        std::remove_if(toggles_.begin(), toggles_.end(),
                       [&](const Handle<Toggle>& h) { return !h || h.Get() == &toggle; }),
        toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    const auto live = Live();
    if (std::find(live.begin(), live.end(), &toggle) == live.end())
        throw ArgumentException(
            "Toggle " + toggle.ToString() + " is not part of ToggleGroup " + ToString(), "toggle");
    for (Toggle* other : live) {
        if (other == &toggle) continue;
        if (sendCallback)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    const auto live = Live();
    return std::any_of(live.begin(), live.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : Live())
        if (toggle->IsOn()) on.push_back(toggle);
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool oldAllow = allowSwitchOff_;
    allowSwitchOff_ = true;
    for (Toggle* toggle : Live()) {
        if (sendCallback)
            toggle->SetIsOn(false);
        else
            toggle->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = oldAllow;
}

void ToggleGroup::EnsureValidState() {
    const auto live = Live();
    if (!allowSwitchOff_ && !AnyTogglesOn() && !live.empty()) {
        live.front()->SetIsOn(true);
        NotifyToggleOn(*live.front());
    }
    const auto on = ActiveToggles();
    for (std::size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

}  // namespace platform
