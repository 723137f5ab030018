#include "platform/ui/Button.h"

#include "platform/ui/PointerEventData.h"

namespace platform {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button() != PointerEventData::InputButton::Left) return;
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Raise();
}

std::string Button::Describe() const {
    return IsInteractable() ? "Button" : "Button (not interactable)";
}

}  // namespace platform
