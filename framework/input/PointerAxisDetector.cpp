#include "framework/input/PointerAxisDetector.h"

#include "platform/core/Exception.h"

namespace framework {

PointerAxisDetector::PointerAxisDetector(InputEventHandler& eventHandler, LimitCallback getLimit)
    : _eventHandler(eventHandler), _getLimit(std::move(getLimit)) {
    if (!_getLimit) throw platform::ArgumentNullException("getLerpArea");
    _down = eventHandler.PointerDown.Add(
        [this](platform::PointerEventData& data) { OnPointerDown(data); });
    _drag =
        eventHandler.PointerDrag.Add([this](platform::PointerEventData& data) { OnDrag(data); });
    _up =
        eventHandler.PointerUp.Add([this](platform::PointerEventData& data) { OnPointerUp(data); });
}

PointerAxisDetector::~PointerAxisDetector() { Dispose(); }

bool PointerAxisDetector::HasAxisInput() { return !(_end == _start); }

void PointerAxisDetector::Dispose() {
    if (InputEventHandler* handler = _eventHandler.Get()) {
        if (_down) handler->PointerDown.Remove(*_down);
        if (_drag) handler->PointerDrag.Remove(*_drag);
        if (_up) handler->PointerUp.Remove(*_up);
    }
    _down.reset();
    _drag.reset();
    _up.reset();
}

}  // namespace framework
