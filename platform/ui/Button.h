#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

// Raises OnClick when clicked while active and interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<>& OnClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;

    std::string Describe() const override;

private:
    Event<> onClick_;
};

}  // namespace platform
