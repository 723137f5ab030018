#pragma once

#include <utility>

#include "framework/fsm/BaseState.h"
#include "framework/fsm/IStateMachine.h"

namespace framework {

// Base of a state started with an input of type TIn and handing nothing on.
template <typename TIn>
class DeadState : public BaseState, public IActivatedState<TIn> {
protected:
    DeadState() = default;

    // Runs once the input and the machine are stored.
    virtual void OnStateActivated() {}

    IStateMachine* stateMachine = nullptr;
    TIn inputData{};

private:
    void ActivateState(IStateMachine& machine, TIn data) final {
        inputData = std::move(data);
        stateMachine = &machine;
        OnStateActivated();
    }
};

}  // namespace framework
