#pragma once

#include <array>

#include "platform/core/Math.h"

namespace platform {
class Camera;
class RectTransform;
}  // namespace platform

namespace hub {

// Visibility of screen-overlay UI: an element counts as visible while its screen
// rectangle overlaps the screen widened by 20 units on each side. Main thread
// only (the scratch values are shared).
class RendererExtensions {
public:
    // The camera is accepted and not consulted: overlay corners are screen pixels.
    static bool IsVisibleFrom(const platform::RectTransform& element, const platform::Camera* camera);

    static std::array<platform::Vector3, 4> ObjectCorners;

private:
    static platform::Rect _screenBounds;
    static platform::Rect _rectOfUI;
};

}  // namespace hub
