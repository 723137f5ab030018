#pragma once

#include <memory>

#include "framework/fsm/IState.h"
#include "platform/core/Event.h"

namespace framework {

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual IState* ActiveState() const = 0;
    virtual IState* PreviousState() const = 0;
    virtual platform::Event<IState*>& OnStateChange() = 0;
    // Reserved to the framework's machines and transitions. The machine holds the
    // active state until it is left, whoever else lets go of it meanwhile.
    virtual void ChangeState(std::shared_ptr<IState> newState) = 0;
};

class IStateMachineOperator {
public:
    virtual ~IStateMachineOperator() = default;
    virtual void Update() = 0;
    virtual void StopMachine() = 0;
};

}  // namespace framework
