#include "framework/input/StandaloneVerticalAxisDetector.h"

#include "platform/core/Exception.h"
#include "platform/engine/Input.h"

namespace framework {

float StandaloneVerticalAxisDetector::Axis() { throw platform::NotImplementedException(); }

float StandaloneVerticalAxisDetector::AxisNormalized() {
    return platform::Input::GetAxis(platform::Input::VerticalAxis);
}

bool StandaloneVerticalAxisDetector::HasAxisInput() { return AxisNormalized() != 0.0f; }

}  // namespace framework
