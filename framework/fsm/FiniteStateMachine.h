#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "framework/fsm/DeadState.h"
#include "framework/fsm/IStateMachine.h"
#include "framework/fsm/StateMachineTree.h"
#include "platform/core/Exception.h"

namespace platform {
class SceneObject;
}

namespace framework {

// The tree-driven machine: each Update runs the active state's step, then lets
// the first deciding transition of its tree carry it on. Transitions dispose the
// states they leave; the machine only records the switch. Main thread only.
class FiniteStateMachine final : public IStateMachine, public IStateMachineOperator {
public:
    FiniteStateMachine();

    IState* ActiveState() const override { return activeState_; }
    IState* PreviousState() const override { return previousState_; }
    platform::Event<IState*>& OnStateChange() override { return onStateChange_; }
    // Reserved to the transitions.
    void ChangeState(IState* state) override { SwitchState(state); }

    void Update() override;
    // Disposes the active state and every transition, and leaves no state active.
    void StopMachine() override;

    StateMachineTree& Tree() const { return *tree_; }
    void SetTree(std::shared_ptr<StateMachineTree> tree);

    // Leaves the active state and starts one of the tree's states directly.
    template <typename TIn>
    [[deprecated("It breaks the concept of the FSM. Use Lite version or Many2One transition")]] void
    ForceTransitTo(DeadState<TIn>& state, std::type_identity_t<TIn> data) {
        if (!TreeContains(state)) throw platform::ArgumentException("Unknown state");
        if (activeState_ != nullptr) activeState_->Dispose();
        SwitchState(&state);
        Activate<TIn>(state, std::move(data));
    }

    // Links the machine to a scene object for the editor's inspection.
    FiniteStateMachine& AddDebugger(platform::SceneObject* root);

    FiniteStateMachine& EnableLogger();
    FiniteStateMachine& DisableLogger();

private:
    template <typename TIn>
    void Activate(IActivatedState<TIn>& state, TIn data) {
        state.ActivateState(*this, std::move(data));
    }

    bool TreeContains(const IState& state) const;
    void SwitchState(IState* state);
    void LogDebugIfEnable(IState* state);

    IState* activeState_ = nullptr;
    IState* previousState_ = nullptr;
    platform::Event<IState*> onStateChange_;
    std::shared_ptr<StateMachineTree> tree_;
    bool _enableLogger = false;
};

}  // namespace framework
