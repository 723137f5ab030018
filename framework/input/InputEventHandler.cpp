#include "framework/input/InputEventHandler.h"

namespace framework {

void InputEventHandler::OnPointerDown(platform::PointerEventData& eventData) {
    _eventData = eventData.weak_from_this();
    PointerDown.Raise(eventData);
}

void InputEventHandler::OnDrag(platform::PointerEventData& eventData) {
    _eventData = eventData.weak_from_this();
    PointerDrag.Raise(eventData);
}

void InputEventHandler::OnPointerUp(platform::PointerEventData& eventData) {
    _eventData.reset();
    PointerUp.Raise(eventData);
}

}  // namespace framework
