#pragma once

#include "framework/components/SafeAreaEdge.h"
#include "hub/core/BannerPosition.h"
#include "platform/engine/ScreenOrientation.h"

namespace platform {
class RectTransform;
}

namespace hub {

class IAdsDirector;
class WebViewGameWindowMediatorUI;

// Where a hosted game sits in the web game window, by the game's orientation:
// portrait games in the centre with the banner below, the others at the bottom
// with the banner at the top left.
struct GameScreenPlacement {
    static constexpr framework::SafeAreaEdge PortraitEdges =
        framework::SafeAreaEdge::Left | framework::SafeAreaEdge::Right | framework::SafeAreaEdge::Bottom;

    // Fits the window's rectangles to the safe area, sets the banner position and
    // returns the rectangle the game's view keeps to.
    static platform::RectTransform* SetupViewUIAndGerReferenceRect(WebViewGameWindowMediatorUI& window,
                                                                  IAdsDirector& adsDirector,
                                                                  platform::ScreenOrientation orientation);
};

}  // namespace hub
