#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/ui/GUIStyle.h"

namespace platform {

// The immediate-mode interface that GuiPass handlers draw with. Rectangles are
// in screen pixels from the top-left corner, y downwards. Calls outside a pass
// draw nothing.
class GUI {
public:
    // The default skin: a dark translucent box with white text, a plain white
    // label, a grey button with centred white text.
    static GUISkin& Skin();

    static void Box(const Rect& position, const std::string& text);
    static void Box(const Rect& position, const std::string& text, const GUIStyle& style);
    static void Label(const Rect& position, const std::string& text);
    static void Label(const Rect& position, const std::string& text, const GUIStyle& style);
    // True in the pass of the frame in which the button was clicked.
    static bool Button(const Rect& position, const std::string& text);
    static bool Button(const Rect& position, const std::string& text, const GUIStyle& style);
};

}  // namespace platform
