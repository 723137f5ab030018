#include "platform/scene/Screen.h"

#include <optional>
#include <string>

#include "platform/core/Exception.h"
#include "platform/engine/Engine.h"

namespace platform {

namespace {

constexpr std::string_view TurnStepName = "Screen.Turn";

struct State {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    platform::Rect safeArea{0.0f, 0.0f, static_cast<float>(Screen::DefaultWidth),
                            static_cast<float>(Screen::DefaultHeight)};
    float dpi = Screen::DefaultDpi;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    int turnFrames = 0;
    std::optional<ScreenOrientation> pending;
    int framesLeft = 0;
    Event<ScreenOrientation> orientationChanged;
    Event<> changed;
};

State& S() {
    static State state;
    return state;
}

platform::Rect FullScreen() {
    return {0.0f, 0.0f, static_cast<float>(S().width), static_cast<float>(S().height)};
}

}  // namespace

int Screen::Width() { return S().width; }

int Screen::Height() { return S().height; }

void Screen::SetResolution(int width, int height) {
    if (width <= 0)
        throw ArgumentOutOfRangeException("width", "The screen width must be positive.");
    if (height <= 0)
        throw ArgumentOutOfRangeException("height", "The screen height must be positive.");
    auto& s = S();
    if (s.width == width && s.height == height) return;
    const bool fullSafeArea = s.safeArea == FullScreen();
    s.width = width;
    s.height = height;
    if (fullSafeArea) s.safeArea = FullScreen();
    s.changed.Raise();
}

platform::Rect Screen::SafeArea() { return S().safeArea; }

void Screen::SetSafeArea(const platform::Rect& area) {
    auto& s = S();
    if (s.safeArea == area) return;
    s.safeArea = area;
    s.changed.Raise();
}

float Screen::Dpi() { return S().dpi; }

void Screen::SetDpi(float dpi) {
    auto& s = S();
    if (s.dpi == dpi) return;
    s.dpi = dpi;
    s.changed.Raise();
}

ScreenOrientation Screen::Orientation() { return S().orientation; }

bool Screen::IsPortraitFamily(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

bool Screen::IsLandscapeFamily(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    auto& s = S();
    if (s.turnFrames <= 0) {
        s.pending.reset();
        ApplyOrientation(orientation);
        return;
    }
    s.pending = orientation;
    s.framesLeft = s.turnFrames;
    auto& loop = Engine::Instance().Loop();
    if (!loop.HasStep(FramePhase::EarlyUpdate, TurnStepName))
        loop.AppendStep(FramePhase::EarlyUpdate, {std::string(TurnStepName), &Screen::TurnStep});
}

void Screen::TurnStep() {
    auto& s = S();
    if (!s.pending || --s.framesLeft > 0) return;
    const ScreenOrientation target = *s.pending;
    s.pending.reset();
    ApplyOrientation(target);
}

void Screen::ApplyOrientation(ScreenOrientation orientation) {
    auto& s = S();
    if (s.orientation == orientation) return;
    const bool swap = (IsPortraitFamily(s.orientation) && IsLandscapeFamily(orientation)) ||
                      (IsLandscapeFamily(s.orientation) && IsPortraitFamily(orientation));
    s.orientation = orientation;
    if (swap) {
        std::swap(s.width, s.height);
        s.safeArea = FullScreen();
    }
    s.orientationChanged.Raise(orientation);
    s.changed.Raise();
}

int Screen::TurnFrames() { return S().turnFrames; }

void Screen::SetTurnFrames(int frames) { S().turnFrames = frames; }

Event<ScreenOrientation>& Screen::OrientationChanged() { return S().orientationChanged; }

Event<>& Screen::Changed() { return S().changed; }

void Screen::Reset() {
    auto& s = S();
    s.width = DefaultWidth;
    s.height = DefaultHeight;
    s.safeArea = FullScreen();
    s.dpi = DefaultDpi;
    s.orientation = ScreenOrientation::Portrait;
    s.turnFrames = 0;
    s.pending.reset();
    s.framesLeft = 0;
    s.changed.Raise();
}

}  // namespace platform
