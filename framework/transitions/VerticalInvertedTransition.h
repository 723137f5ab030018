#pragma once

#include "framework/transitions/VerticalTransition.h"

namespace framework {

// Slides a window in from below and out upwards.
class VerticalInvertedTransition : public VerticalTransition {
public:
    using VerticalTransition::VerticalTransition;

protected:
    float GetStartedPointY(const platform::RectTransform& rectangle) const override {
        return PointBeside(rectangle, -1.0f);
    }
    float GetEndPointY(const platform::RectTransform& rectangle) const override {
        return PointBeside(rectangle, 1.0f);
    }
};

}  // namespace framework
