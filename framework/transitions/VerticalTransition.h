#pragma once

#include <memory>
#include <utility>

#include "framework/transitions/SlideTransition.h"

namespace framework {

// Slides a window in from above and out downwards.
class VerticalTransition : public SlideTransition {
public:
    explicit VerticalTransition(std::shared_ptr<WindowSettings> settings)
        : SlideTransition(std::move(settings), SlideAxis::Y) {}

protected:
    // Where an opening window starts and where a closing one ends.
    virtual float GetStartedPointY(const platform::RectTransform& rectangle) const {
        return PointBeside(rectangle, 1.0f);
    }
    virtual float GetEndPointY(const platform::RectTransform& rectangle) const {
        return PointBeside(rectangle, -1.0f);
    }

private:
    float StartedPoint(const platform::RectTransform& rectangle) const final {
        return GetStartedPointY(rectangle);
    }
    float EndPoint(const platform::RectTransform& rectangle) const final { return GetEndPointY(rectangle); }
};

}  // namespace framework
