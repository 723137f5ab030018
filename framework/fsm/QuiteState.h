#pragma once

#include "framework/fsm/BaseState.h"
#include "framework/fsm/IStateMachine.h"

namespace framework {

// Base of a state started without an argument.
class QuiteState : public BaseState, public IQuiteState {
protected:
    QuiteState() = default;

    // Runs once the machine that started the state is stored.
    virtual void OnStateActivated() {}

    IStateMachine* stateMachine = nullptr;

private:
    void ActivateState(IStateMachine& machine) final;
};

}  // namespace framework
