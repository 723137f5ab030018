#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/FrameLoop.h"
#include "platform/ui/GUIStyle.h"

namespace platform {

// One element an immediate-mode pass drew. Rectangles are in screen pixels
// from the top-left corner, y downwards, as the immediate-mode interface counts.
struct GuiCommand {
    enum class Kind : std::uint8_t { Box, Label, Button };

    Kind kind = Kind::Box;
    Rect position;
    std::string text;
    GUIStyle style;
};

// The engine's immediate-mode pass: once a frame, at the end of the late update,
// every handler added here runs in the order added and draws with GUI; the
// renderer draws what they drew on top of everything. Main thread only.
class GuiPass {
public:
    static constexpr FramePhase Phase = FramePhase::PostLateUpdate;
    static constexpr std::string_view StepName = "GuiPass";

    // Installs the pass's frame step.
    static Subscription Add(std::function<void()> handler);
    static void Remove(Subscription subscription);

    // What the last pass drew.
    static const std::vector<GuiCommand>& Commands();
    // Runs a pass now (the frame step does this every frame).
    static void Run();
    // Called by GUI while a pass runs; ignored outside one.
    static void Record(GuiCommand command);
    // Whether the primary button was released inside `position` this frame,
    // after it went down inside it.
    static bool ClickedInside(const Rect& position);

    // No handlers, nothing drawn.
    static void Reset();
};

}  // namespace platform
