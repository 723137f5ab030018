#include "framework/fsm/ActiveStateLog.h"

#include <fmt/format.h>

#include "framework/fsm/BaseState.h"
#include "framework/log/Log.h"
#include "platform/core/TypeName.h"

namespace framework {

void LogActiveState(const IState* state) {
    const int counter = ++BaseState::stateCounter;
    const std::string name = state == nullptr ? "Null_Or_Empty" : platform::TypeNameOf(*state);
    Log::Info(fmt::format("[{0}] Active state: {1}", counter, name));
}

}  // namespace framework
