#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/EventHandlers.h"

namespace platform {

// Base of the controls: an interactable flag combined with the canvas groups
// above, and a pressed state between pointer down and up.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static constexpr bool RequiresRectTransform = true;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Interactable, and every canvas group above allows interaction.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void OnDisable() override { pressed_ = false; }

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace platform
