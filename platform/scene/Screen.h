#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"
#include "platform/core/Event.h"
#include "platform/engine/ScreenOrientation.h"
#include "platform/core/Math.h"

namespace platform {

// The simulated device screen, in pixels with the origin at the bottom left.
// Every value is settable. Asking for an orientation turns the screen at once,
// or after TurnFrames() frames when set; a turn between the portrait and the
// landscape families swaps width and height and resets the safe area to the
// whole screen.
class Screen {
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;
    static constexpr float DefaultDpi = 420.0f;

    static int Width();
    static int Height();
    static void SetResolution(int width, int height);
    static platform::Rect SafeArea();
    static void SetSafeArea(const platform::Rect& area);
    static float Dpi();
    static void SetDpi(float dpi);

    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
    static int TurnFrames();
    static void SetTurnFrames(int frames);
    static bool IsPortraitFamily(ScreenOrientation orientation);
    static bool IsLandscapeFamily(ScreenOrientation orientation);

    static Event<ScreenOrientation>& OrientationChanged();
    // Size, safe area, orientation or density changed.
    static Event<>& Changed();

    // Back to the defaults: 1080 x 1920 portrait at 420 dpi, full safe area, turns at once.
    static void Reset();

private:
    static void ApplyOrientation(ScreenOrientation orientation);
    static void TurnStep();
};

}  // namespace platform
