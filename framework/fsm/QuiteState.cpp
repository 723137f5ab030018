#include "framework/fsm/QuiteState.h"

namespace framework {

void QuiteState::ActivateState(IStateMachine& machine) {
    stateMachine = &machine;
    OnStateActivated();
}

}  // namespace framework
