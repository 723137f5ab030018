#include "framework/input/VerticalDetector.h"

#include "platform/ui/EventSystem.h"

namespace framework {

VerticalDetector::VerticalDetector(InputEventHandler& eventHandler, LimitCallback getLerpArea)
    : PointerAxisDetector(eventHandler, std::move(getLerpArea)) {}

float VerticalDetector::Limit() const { return _getLimit().y * 0.5f; }

float VerticalDetector::Axis() {
    const float t = (_end.y - _start.y) / Limit();
    return platform::Mathf::Clamp01(t) * 2.0f - 1.0f;
}

float VerticalDetector::AxisNormalized() {
    // Measured in pixels against the area, as the horizontal axis is: a unit
    // direction over a pixel length would keep the axis within a hair of -1.
    const float t = (_end.y - _start.y) / _getLimit().y + 0.5f;
    return platform::Mathf::Clamp01(t) * 2.0f - 1.0f;
}

void VerticalDetector::OnPointerDown(platform::PointerEventData& data) {
    if (platform::EventSystem* system = platform::EventSystem::Current())
        if (InputEventHandler* handler = _eventHandler.Get())
            system->SetSelectedObject(&handler->Object());
    _start = _end = data.Position();
}

void VerticalDetector::OnDrag(platform::PointerEventData& data) { _end = data.Position(); }

void VerticalDetector::OnPointerUp(platform::PointerEventData& data) {
    if (platform::EventSystem* system = platform::EventSystem::Current())
        system->SetSelectedObject(nullptr);
    _start = _end = data.Position();
}

}  // namespace framework
