#pragma once

#include "framework/fsm/IState.h"

namespace framework {

// The switch line both machines write while their logging is on: advances the
// shared counter of BaseState and logs "[n] Active state: <class>" as an info line.
void LogActiveState(const IState* state);

}  // namespace framework
