#pragma once

#include "bridge/ReceiveUnknownCommand.h"
#include "platform/core/Exception.h"

namespace hub {

// Misuse of the web game provider.
class BindToActiveWebViewGame : public platform::Exception {
public:
    BindToActiveWebViewGame() : platform::Exception({}) {}
};

class UnbindEmptyWebViewGame : public platform::Exception {
public:
    UnbindEmptyWebViewGame() : platform::Exception({}) {}
};

class DebugUnbindedGame : public platform::Exception {
public:
    DebugUnbindedGame() : platform::Exception({}) {}
};

// A game-to-hub message on a path the hosts do not know; shared with the game side.
using Quorvane::ReceiveUnknownCommand;

}  // namespace hub
