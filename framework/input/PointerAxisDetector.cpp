#include "framework/input/PointerAxisDetector.h"

#include "platform/core/Exception.h"

namespace framework {

PointerAxisDetector::PointerAxisDetector(InputEventHandler& eventHandler, LimitCallback getLimit)
    : _eventHandler(eventHandler), _getLimit(std::move(getLimit)) {
    if (!_getLimit) throw platform::ArgumentNullException("getLerpArea");
    down_ = eventHandler.PointerDown.Add(
        [this](platform::PointerEventData& data) { OnPointerDown(data); });
    drag_ =
        eventHandler.PointerDrag.Add([this](platform::PointerEventData& data) { OnDrag(data); });
    up_ =
        eventHandler.PointerUp.Add([this](platform::PointerEventData& data) { OnPointerUp(data); });
}

PointerAxisDetector::~PointerAxisDetector() { Dispose(); }

bool PointerAxisDetector::HasAxisInput() { return !(_end == _start); }

void PointerAxisDetector::Dispose() {
    if (InputEventHandler* handler = _eventHandler.Get()) {
        if (down_) handler->PointerDown.Remove(*down_);
        if (drag_) handler->PointerDrag.Remove(*drag_);
        if (up_) handler->PointerUp.Remove(*up_);
    }
    down_.reset();
    drag_.reset();
    up_.reset();
}

}  // namespace framework
