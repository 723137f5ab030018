#pragma once

#include "platform/core/Math.h"
#include "platform/render/Screenshot.h"

namespace platform {
class SceneObject;
}

namespace testsupport {

// The element's rectangle on the screen, origin at the bottom left; the test
// fails when it does not lie on a screen of this size.
platform::Rect OnScreen(const platform::SceneObject& object, int width, int height);

// Each channel of `a` within `tolerance` of `b`, and `a` opaque.
bool Within(platform::Color32 a, platform::Color32 b, int tolerance);

// How many pixels of the rectangle (screen coordinates) show about the colour: the ink of a text.
int Inked(const platform::Screenshot& shot, const platform::Rect& rect, platform::Color colour);

}  // namespace testsupport
