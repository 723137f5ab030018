#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "framework/fsm/DeadState.h"
#include "framework/fsm/FSMProfilerProvider.h"
#include "framework/fsm/IStateMachine.h"
#include "framework/fsm/StateMachineTree.h"
#include "platform/core/Exception.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
}

namespace framework {

// The tree-driven machine: each Update runs the active state's step, then lets
// the first deciding transition of its tree carry it on. Transitions dispose the
// states they leave; the machine only records the switch, and shares the active
// state until it is left, so a state dropped from the tree (or the whole tree
// replaced) stays alive while it is active. Main thread only.
class FiniteStateMachine final : public IStateMachine, public IStateMachineOperator {
public:
    FiniteStateMachine();

    IState* ActiveState() const override { return _activeState.get(); }
    IState* PreviousState() const override { return _previousState.lock().get(); }
    platform::Event<IState*>& OnStateChange() override { return _onStateChange; }
    // Reserved to the transitions.
    void ChangeState(std::shared_ptr<IState> state) override { SwitchState(std::move(state)); }

    void Update() override;
    // Disposes the active state and every transition, leaves no state active and
    // removes the editor link.
    void StopMachine() override;

    StateMachineTree& Tree() const { return *_tree; }
    void SetTree(std::shared_ptr<StateMachineTree> tree);

    // Leaves the active state and starts one of the tree's states directly.
    template <typename TIn>
    [[deprecated("It breaks the concept of the FSM. Use Lite version or Many2One transition")]] void
    ForceTransitTo(DeadState<TIn>& state, std::type_identity_t<TIn> data) {
        std::shared_ptr<IState> held = FindInTree(state);
        if (held == nullptr) throw platform::ArgumentException("Unknown state");
        if (_activeState != nullptr) _activeState->Dispose();
        SwitchState(std::move(held));
        Activate<TIn>(state, std::move(data));
    }

    // Links the machine to a scene object (a new "FSM Linker" when `root` is none)
    // for the editor's inspection; does nothing outside the editor.
    FiniteStateMachine& AddDebugger(platform::SceneObject* root);

    FiniteStateMachine& EnableLogger();
    FiniteStateMachine& DisableLogger();

private:
    template <typename TIn>
    void Activate(IActivatedState<TIn>& state, TIn data) {
        state.ActivateState(*this, std::move(data));
    }

    std::shared_ptr<IState> FindInTree(const IState& state) const;
    void SwitchState(std::shared_ptr<IState> state);
    void LogDebugIfEnable(IState* state);
    void StopDebug();

    std::shared_ptr<IState> _activeState;
    std::weak_ptr<IState> _previousState;
    platform::Event<IState*> _onStateChange;
    std::shared_ptr<StateMachineTree> _tree;
    platform::Handle<FSMProfilerProvider> _profiler;
    bool _isOwnProfiler = false;
    bool _enableLogger = false;
};

}  // namespace framework
