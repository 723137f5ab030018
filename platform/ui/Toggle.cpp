#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    isOn_ = value;
    ToggleGroup* group = group_.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            isOn_ = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    ShowState();
    if (notify) onValueChanged_.Raise(isOn_);
}

void Toggle::ShowState() {
    if (Graphic* graphic = graphic_.Get()) graphic->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
    group_ = group;
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowState();
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button() != PointerEventData::InputButton::Left) return;
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    if (ToggleGroup* group = group_.Get()) {
        group->RegisterToggle(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
    ShowState();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) group->EnsureValidState();
}

std::string Toggle::Describe() const { return isOn_ ? "Toggle on" : "Toggle off"; }

}  // namespace platform
