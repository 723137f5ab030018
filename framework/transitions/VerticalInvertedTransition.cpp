#include "framework/transitions/VerticalInvertedTransition.h"

#include "framework/transitions/WindowTransitionStatic.h"

namespace framework {

float VerticalInvertedTransition::GetStartedPointY(const platform::RectTransform& rectangle) const {
    return WindowTransitionStatic::startPoint.y - rectangle.Rect().height;
}

float VerticalInvertedTransition::GetEndPointY(const platform::RectTransform& rectangle) const {
    return WindowTransitionStatic::startPoint.y + rectangle.Rect().height;
}

}  // namespace framework
