#pragma once

#include <memory>
#include <utility>

#include "framework/fsm/DeadTransition.h"
#include "framework/fsm/IEndState.h"
#include "framework/fsm/State.h"

namespace framework {

// Restarts the active state with its own result as the new input.
template <typename TTransferData>
class CircularCycleTransition : public DeadTransition<TTransferData> {
public:
    CircularCycleTransition(IStateMachine& machine,
                            const std::shared_ptr<State<TTransferData, TTransferData>>& state)
        : DeadTransition<TTransferData>(machine, state), _sourceState(state) {}

    bool IsDecidedTransient() const override { return this->IsActive(_sourceState.get()); }

    void Transit() final {
        this->OnTransit();
        TTransferData result = _sourceState->ReturnStateProcessedResult();
        _sourceState->Dispose();
        this->StartTarget(std::move(result));
    }

protected:
    std::shared_ptr<IEndState<TTransferData>> _sourceState;
};

}  // namespace framework
