#pragma once

#include "framework/transitions/HorizontalTransition.h"

namespace framework {

// Slides a window in from the left and out to the right.
class HorizontalInvertedTransition : public HorizontalTransition {
public:
    using HorizontalTransition::HorizontalTransition;

protected:
    float GetStartedPointX(const platform::RectTransform& rectangle) const override {
        return PointBeside(rectangle, -1.0f);
    }
    float GetEndPointX(const platform::RectTransform& rectangle) const override {
        return PointBeside(rectangle, 1.0f);
    }
};

}  // namespace framework
