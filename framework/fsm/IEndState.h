#pragma once

#include "framework/fsm/IState.h"

namespace framework {

// A state that hands a result to the state after it. Only transitions ask for it.
template <typename TOut>
class IEndState : public virtual IState {
public:
    virtual TOut ReturnStateProcessedResult() = 0;
};

}  // namespace framework
