#pragma once

#include <memory>
#include <utility>

#include "framework/fsm/DeadTransition.h"
#include "framework/fsm/IEndState.h"

namespace framework {

// Leaves the active source state and starts the target with the source's result.
template <typename TDataTransfer>
class AliveTransition : public DeadTransition<TDataTransfer> {
public:
    AliveTransition(IStateMachine& machine, std::shared_ptr<IEndState<TDataTransfer>> sourceState,
                    std::shared_ptr<IActivatedState<TDataTransfer>> targetState)
        : DeadTransition<TDataTransfer>(machine, std::move(targetState)),
          _sourceState(std::move(sourceState)) {}

    bool IsDecidedTransient() const final { return this->IsActive(_sourceState.get()); }

    void Transit() final {
        this->ThrowIfTargetIsActive();
        this->OnTransit();
        TDataTransfer result = _sourceState->ReturnStateProcessedResult();
        _sourceState->Dispose();
        this->StartTarget(std::move(result));
    }

protected:
    std::shared_ptr<IEndState<TDataTransfer>> _sourceState;
};

}  // namespace framework
