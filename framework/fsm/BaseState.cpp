#include "framework/fsm/BaseState.h"

namespace framework {

std::atomic<int> BaseState::stateCounter{0};

void BaseState::ResetCounter() { stateCounter = 0; }

}  // namespace framework
