#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/engine/FrameLoop.h"
#include "platform/render/Screenshot.h"
#include "platform/render/UiRenderer.h"

namespace platform {

// The hub's one window on the desktop: a GTK top-level window the size of the
// Screen, holding an overlay with a drawing area for the UI model below and the
// web views above it at their frames. Pointer and key events of the window
// become Input and EventSystem events on the main thread (Escape is the
// phone's back key). A frame step redraws only when the picture changed. When
// the Screen's size changes (an orientation turn), the window follows.
// Closing it raises Closed; the program then ends its run. Main thread only;
// one at a time.
class DesktopWindow {
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;
    static constexpr FramePhase Phase = FramePhase::PostLateUpdate;
    static constexpr std::string_view StepName = "DesktopWindow.Present";

    // Starts GTK if needed, sets the Screen to the size and shows the window;
    // InvalidOperationException without a display or when one is open already.
    DesktopWindow(std::string title, int width, int height);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    static DesktopWindow* Current();

    UiRenderer& Renderer();
    // Raised once when the person closes the window.
    Event<>& Closed();
    bool IsCloseRequested() const;

    int Width() const;
    int Height() const;
    // Where the drawing area's top-left pixel is on the display.
    std::pair<int, int> OriginOnDisplay() const;
    // Whether the window is on the display and has been drawn once.
    bool IsShown() const;

    // Collects the picture and asks GTK to draw it when it changed (the frame
    // step does this every frame).
    void Present();
    // What the window shows, web views included; empty before it is shown.
    Screenshot Capture() const;
    // The same written as PNG; false when it cannot be.
    bool CaptureToPng(const std::filesystem::path& path) const;

private:
    struct Native;

    std::unique_ptr<Native> native_;
};

}  // namespace platform
