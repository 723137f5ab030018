#pragma once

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

}  // namespace framework
