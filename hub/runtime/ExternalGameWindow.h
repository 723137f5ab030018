#pragma once

namespace hub {

class WindowsConductorUI;

// The frame of an outside game once its page has started: banner placeholder
// and close button shown.
struct ExternalGameWindow {
    static void CorrectUIWebGame(WindowsConductorUI& conductor);
};

}  // namespace hub
