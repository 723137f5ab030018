#pragma once

#include "framework/input/IUpdatable.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace framework {

// Press, hold and release of the primary pointer. Each event carries the
// screen position in pixels and whether that position is over a UI element.
class IInputManager : public IUpdatable {
public:
    using InputEvent = platform::Event<platform::Vector2, bool>;

    virtual InputEvent& OnStartInput() = 0;
    virtual InputEvent& OnStayInput() = 0;
    virtual InputEvent& OnEndInput() = 0;
};

}  // namespace framework
