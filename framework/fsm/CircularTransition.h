#pragma once

#include <memory>

#include "framework/fsm/DeadTransition.h"
#include "framework/fsm/IEndState.h"
#include "framework/fsm/State.h"

namespace framework {

// Restarts the active state afresh: its result is dropped and it starts again
// with the default input.
template <typename TIn, typename TOut>
class CircularTransition : public DeadTransition<TIn> {
public:
    CircularTransition(IStateMachine& machine, const std::shared_ptr<State<TIn, TOut>>& state)
        : DeadTransition<TIn>(machine, state), _sourceState(state) {}

    bool IsDecidedTransient() const override { return this->IsActive(_sourceState.get()); }

    void Transit() final {
        this->OnTransit();
        static_cast<void>(_sourceState->ReturnStateProcessedResult());
        _sourceState->Dispose();
        this->StartTarget(TIn{});
    }

protected:
    std::shared_ptr<IEndState<TOut>> _sourceState;
};

}  // namespace framework
