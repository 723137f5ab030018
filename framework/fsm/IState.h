#pragma once

#include <type_traits>
#include <utility>

#include "platform/core/IDisposable.h"

namespace framework {

class IStateMachine;

// A state of either framework machine. Dispose is its leave step.
class IState : public platform::IDisposable {
public:
    virtual void UpdateState() = 0;
};

// Started without an argument.
class IQuiteState : public virtual IState {
public:
    virtual void ActivateState(IStateMachine& machine) = 0;
};

// Started with an argument of type TIn.
template <typename TIn>
class IActivatedState : public virtual IState {
public:
    virtual void ActivateState(IStateMachine& machine, TIn data) = 0;
};

// Starts a state through its contract, so states whose own ActivateState is
// private (the tree machine's bases) can be started too.
inline void ActivateThroughContract(IQuiteState& state, IStateMachine& machine) {
    state.ActivateState(machine);
}

template <typename TIn>
void ActivateThroughContract(IActivatedState<TIn>& state, IStateMachine& machine,
                             std::type_identity_t<TIn> data) {
    state.ActivateState(machine, std::move(data));
}

}  // namespace framework
