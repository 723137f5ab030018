#pragma once

#include "framework/fsm/DeadState.h"
#include "framework/fsm/IEndState.h"

namespace framework {

// Base of a state started with a TIn that hands a TOut to the next state; the
// subclass supplies ReturnStateProcessedResult.
template <typename TIn, typename TOut>
class State : public DeadState<TIn>, public IEndState<TOut> {
protected:
    State() = default;
};

}  // namespace framework
