#include "framework/input/HorizontalDetector.h"

#include "platform/core/Exception.h"

namespace framework {

HorizontalDetector::HorizontalDetector(InputEventHandler& eventHandler, LimitCallback getLerpArea)
    : PointerAxisDetector(eventHandler, std::move(getLerpArea)) {}

float HorizontalDetector::Axis() { throw platform::NotImplementedException(); }

float HorizontalDetector::AxisNormalized() {
    const float t = (_end.x - _start.x) / _getLimit().x + 0.5f;
    return platform::Mathf::Clamp01(t) * 2.0f - 1.0f;
}

HorizontalDetector& HorizontalDetector::Intercept(const platform::PointerEventData& data) {
    _start = _end = data.Position();
    return *this;
}

void HorizontalDetector::OnPointerDown(platform::PointerEventData& data) {
    _start = _end = data.Position();
}

void HorizontalDetector::OnDrag(platform::PointerEventData& data) { _end = data.Position(); }

void HorizontalDetector::OnPointerUp(platform::PointerEventData&) {
    _start = _end = platform::Vector2::Zero();
}

}  // namespace framework
