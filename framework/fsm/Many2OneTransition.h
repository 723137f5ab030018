#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "framework/fsm/DeadTransition.h"
#include "framework/fsm/IEndState.h"

namespace framework {

// Leaves whichever of several source states is active and starts the target
// with the result of the first listed source. Every source is asked and
// disposed on the way.
template <typename TDataTransfer>
class Many2OneTransition : public DeadTransition<TDataTransfer> {
public:
    using Sources = std::vector<std::shared_ptr<IEndState<TDataTransfer>>>;

    Many2OneTransition(IStateMachine& machine, Sources sourceStates,
                       std::shared_ptr<IActivatedState<TDataTransfer>> targetState)
        : DeadTransition<TDataTransfer>(machine, std::move(targetState)),
          _sourceStates(std::move(sourceStates)) {}

    bool IsDecidedTransient() const final {
        return std::any_of(_sourceStates.begin(), _sourceStates.end(),
                           [this](const auto& source) { return this->IsActive(source.get()); });
    }

    void Transit() final {
        this->ThrowIfTargetIsActive();
        this->OnTransit();
        TDataTransfer result{};
        bool taken = false;
        for (const auto& source : _sourceStates) {
            TDataTransfer sourceResult = source->ReturnStateProcessedResult();
            source->Dispose();
            if (!taken) {
                result = std::move(sourceResult);
                taken = true;
            }
        }
        this->StartTarget(std::move(result));
    }

protected:
    Sources _sourceStates;
};

}  // namespace framework
