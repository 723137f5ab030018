#pragma once

#include <string_view>

#include "framework/input/IInputManager.h"

namespace framework {

// Polls the primary pointer (mouse button 0, which the first finger also
// drives) once per Update, which its owner calls once per frame.
class InputManager : public IInputManager {
public:
    static constexpr std::string_view NoEventSystemError =
        "Failed to RaycastGui because your scene doesn't have an event system! "
        "Add one through GameObject/UI/Event System";

    InputEvent& OnStartInput() override { return onStartInput_; }
    InputEvent& OnStayInput() override { return onStayInput_; }
    InputEvent& OnEndInput() override { return onEndInput_; }

    // Down this frame: start (with the UI test); held, the down frame
    // included: stay (never over UI); up this frame: end (with the UI test).
    // Each only when it has a handler.
    void Update() override;

private:
    // Anything of the current event system's UI under the point. Without an
    // event system the error line is written and the answer is false.
    static bool IsOverUi(platform::Vector2 position);

    InputEvent onStartInput_;
    InputEvent onStayInput_;
    InputEvent onEndInput_;
};

}  // namespace framework
