#pragma once

#include <optional>
#include <string>

#include "bridge/GameHubCommand.h"

namespace hub {

// Debug access to a hosted web game, for the hub's debug buttons.
class IDebugWebGame {
public:
    virtual ~IDebugWebGame() = default;

    // The view logs everything it does and its page can be inspected.
    virtual void DebugEnable() = 0;
    // Sets the view's opacity, to watch a page that is still loading.
    virtual void DebugSpyOnLoad(float transparency) = 0;
    virtual void DebugSetActiveToolbar(bool value) = 0;
    // Handles the command exactly as if the game had sent it; no values stands
    // for the message's "null".
    virtual void SimulateReceiveCommandFromGame(Quorvane::GameHubCommand command,
                                                const std::optional<std::string>& values) = 0;
};

}  // namespace hub
