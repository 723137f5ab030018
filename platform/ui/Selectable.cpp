#include "platform/ui/Selectable.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::GroupsAllowInteraction(Object());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.Button() != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.Button() != PointerEventData::InputButton::Left) return;
    pressed_ = false;
}

}  // namespace platform
