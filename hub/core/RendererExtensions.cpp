/*
 * Tests whether a UI element's rectangle overlaps the screen, widened by a margin. Each call
 * overwrites the shared static corners and rectangles without a lock, so calls must not run at the
 * same time.
 */
#include "hub/core/RendererExtensions.h"

#include "platform/scene/RectTransform.h"
#include "platform/scene/Screen.h"

namespace hub {

std::array<platform::Vector3, 4> RendererExtensions::ObjectCorners{};
platform::Rect RendererExtensions::_screenBounds;
platform::Rect RendererExtensions::_rectOfUI;

bool RendererExtensions::IsVisibleFrom(const platform::RectTransform& element,
                                       const platform::Camera*) {
    // Adds a margin of 20 on each side: a screen width of 1080 gives the range -20 to 1100.
    _screenBounds = platform::Rect(-20.0f, -20.0f, static_cast<float>(platform::Screen::Width()) + 40.0f,
                                   static_cast<float>(platform::Screen::Height()) + 40.0f);
    // Bottom-left, top-left, top-right, bottom-right.
    ObjectCorners = element.GetWorldCorners();
    const auto& bottomLeft = ObjectCorners[0];
    _rectOfUI = platform::Rect(bottomLeft.x, bottomLeft.y, ObjectCorners[3].x - bottomLeft.x,
                               ObjectCorners[1].y - bottomLeft.y);
    // The comparisons are strict: an element whose right edge is exactly -20 is not visible, while
    // one at -19 can be.
    return _rectOfUI.x + _rectOfUI.width > _screenBounds.x &&
           _rectOfUI.x < _screenBounds.x + _screenBounds.width &&
           _rectOfUI.y + _rectOfUI.height > _screenBounds.y &&
           _rectOfUI.y < _screenBounds.y + _screenBounds.height;
}

}  // namespace hub
