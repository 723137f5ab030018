#pragma once

#include "platform/core/Math.h"

namespace framework {

// How swipes are recognised. The distance is given in pixels of a reference
// resolution and scaled to the screen at each read.
class InputSettings {
public:
    platform::Vector2 inputResolution{1280.0f, 720.0f};
    float swipeMinimumDistance = 0.2f;
    // Minimum cosine between a swipe and an axis direction.
    float directionThreshold = 0.9f;
    double maxSwipeTimeSeconds = 1.0;

    // swipeMinimumDistance * min(screen width, height) / min(inputResolution), in screen pixels.
    float SwipeMinimumDistance() const;
    float DirectionThreshold() const { return directionThreshold; }
    double MaxSwipeTimeSeconds() const { return maxSwipeTimeSeconds; }
};

}  // namespace framework
