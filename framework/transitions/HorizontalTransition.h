#pragma once

#include <memory>
#include <utility>

#include "framework/transitions/SlideTransition.h"

namespace framework {

// Slides a window in from the right and out to the left.
class HorizontalTransition : public SlideTransition {
public:
    explicit HorizontalTransition(std::shared_ptr<WindowSettings> settings)
        : SlideTransition(std::move(settings), SlideAxis::X) {}

protected:
    // Where an opening window starts and where a closing one ends.
    virtual float GetStartedPointX(const platform::RectTransform& rectangle) const {
        return PointBeside(rectangle, 1.0f);
    }
    virtual float GetEndPointX(const platform::RectTransform& rectangle) const {
        return PointBeside(rectangle, -1.0f);
    }

private:
    float StartedPoint(const platform::RectTransform& rectangle) const final {
        return GetStartedPointX(rectangle);
    }
    float EndPoint(const platform::RectTransform& rectangle) const final { return GetEndPointX(rectangle); }
};

}  // namespace framework
