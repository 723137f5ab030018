#include "framework/input/StandaloneHorizontalAxisDetector.h"

#include "platform/core/Exception.h"
#include "platform/engine/Input.h"

namespace framework {

float StandaloneHorizontalAxisDetector::Axis() { throw platform::NotImplementedException(); }

float StandaloneHorizontalAxisDetector::AxisNormalized() {
    return platform::Input::GetAxis(platform::Input::HorizontalAxis);
}

bool StandaloneHorizontalAxisDetector::HasAxisInput() { return AxisNormalized() != 0.0f; }

}  // namespace framework
