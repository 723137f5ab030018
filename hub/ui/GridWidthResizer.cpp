/*
 * Sets a grid's width in proportion to the screen's width and leaves its height alone.
 */
#include "hub/ui/GridWidthResizer.h"

#include "framework/extensions/VectorExtensions.h"
#include "platform/scene/Screen.h"

namespace hub {

void GridWidthResizer::UpdateSize() {
    auto* rect = _selfRect.Get();
    if (!rect) return;
    // With the defaults, a screen 720 wide gives 900 * 720 / 1080 = 600.
    const float width = _width * static_cast<float>(platform::Screen::Width()) / static_cast<float>(_baseResolution.y);
    rect->SetSizeDelta(framework::VectorExtensions::SetX(rect->SizeDelta(), width));
}

}  // namespace hub
