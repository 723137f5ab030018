#pragma once

#include "framework/input/IAxisDetector.h"

namespace framework {

// The engine's virtual axis "Vertical" (keyboard, joystick).
class StandaloneVerticalAxisDetector : public IAxisDetector {
public:
    // Not supported: NotImplementedException.
    float Axis() override;
    float AxisNormalized() override;
    bool HasAxisInput() override;
};

}  // namespace framework
