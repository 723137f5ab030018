#include "framework/transitions/HorizontalInvertedTransition.h"

#include "framework/transitions/WindowTransitionStatic.h"

namespace framework {

float HorizontalInvertedTransition::GetStartedPointX(const platform::RectTransform& rectangle) const {
    return WindowTransitionStatic::startPoint.x - rectangle.Rect().width;
}

float HorizontalInvertedTransition::GetEndPointX(const platform::RectTransform& rectangle) const {
    return WindowTransitionStatic::startPoint.x + rectangle.Rect().width;
}

}  // namespace framework
