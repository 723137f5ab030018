#pragma once

namespace framework {

// A drag or stick axis.
class IAxisDetector {
public:
    virtual ~IAxisDetector() = default;
    virtual float Axis() = 0;
    // -1..1.
    virtual float AxisNormalized() = 0;
    virtual bool HasAxisInput() = 0;
};

}  // namespace framework
