#pragma once

#include <memory>
#include <utility>

#include "framework/fsm/BaseTransition.h"
#include "framework/fsm/IStateMachine.h"
#include "platform/core/Exception.h"

namespace framework {

// Base of the transitions that start a target state with an input of type TIn.
// A transition decides when the machine stands where it can start
// (IsDecidedTransient) and the application's condition holds (CanDecide).
template <typename TIn>
class DeadTransition : public BaseTransition {
public:
    bool Decide() final { return IsDecidedTransient() && CanDecide(); }

    virtual bool IsDecidedTransient() const = 0;

protected:
    DeadTransition(IStateMachine& machine, std::shared_ptr<IActivatedState<TIn>> targetState)
        : stateMachine(&machine), _targetState(std::move(targetState)) {}

    // Not asked while IsDecidedTransient is false.
    virtual bool CanDecide() = 0;
    // Runs at the start of every Transit, after the direction check.
    virtual void OnTransit() {}

    bool IsActive(const IState* state) const { return stateMachine->ActiveState() == state; }

    // The directional kinds never fire into the state that is already active.
    void ThrowIfTargetIsActive() const {
        if (IsActive(_targetState.get()))
            throw platform::ArgumentException(
                "Used directional transition for Active State. Maybe you meant Circle Transition?");
    }

    // The target starts first; only then does the machine switch and announce it.
    void StartTarget(TIn data) {
        _targetState->ActivateState(*stateMachine, std::move(data));
        stateMachine->ChangeState(_targetState);
    }

    IStateMachine* stateMachine;
    std::shared_ptr<IActivatedState<TIn>> _targetState;
};

}  // namespace framework
