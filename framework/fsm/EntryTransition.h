#pragma once

#include <memory>
#include <utility>

#include "framework/fsm/DeadTransition.h"

namespace framework {

// Starts the target with a stored input while the machine has no active state.
template <typename TIn>
class EntryTransition : public DeadTransition<TIn> {
public:
    EntryTransition(IStateMachine& machine, TIn inputData,
                    std::shared_ptr<IActivatedState<TIn>> targetState)
        : DeadTransition<TIn>(machine, std::move(targetState)), _inputData(std::move(inputData)) {}

    bool IsDecidedTransient() const override {
        return this->stateMachine->ActiveState() == nullptr;
    }

    void Transit() final {
        this->ThrowIfTargetIsActive();
        this->OnTransit();
        this->StartTarget(_inputData);
    }

protected:
    bool CanDecide() final { return true; }

    TIn _inputData;
};

}  // namespace framework
