#include "framework/fsm/FiniteStateMachine.h"

#include <algorithm>

#include "framework/fsm/ActiveStateLog.h"

namespace framework {

FiniteStateMachine::FiniteStateMachine() : tree_(std::make_shared<StateMachineTree>()) {}

void FiniteStateMachine::Update() {
    // Held for the step: a state or transition may replace the tree meanwhile.
    const std::shared_ptr<StateMachineTree> tree = tree_;
    if (activeState_ != nullptr) activeState_->UpdateState();
    tree->UpdateTree();
}

void FiniteStateMachine::StopMachine() {
    if (activeState_ != nullptr) activeState_->Dispose();
    SwitchState(nullptr);
    const std::shared_ptr<StateMachineTree> tree = tree_;
    tree->DisposeMachine();
}

void FiniteStateMachine::SetTree(std::shared_ptr<StateMachineTree> tree) {
    if (tree == nullptr) throw platform::ArgumentNullException("value");
    tree_ = std::move(tree);
}

FiniteStateMachine& FiniteStateMachine::AddDebugger(platform::SceneObject*) {
    // The link serves only the editor's inspection, and this build never runs
    // inside the editor.
    return *this;
}

FiniteStateMachine& FiniteStateMachine::EnableLogger() {
    _enableLogger = true;
    return *this;
}

FiniteStateMachine& FiniteStateMachine::DisableLogger() {
    _enableLogger = false;
    return *this;
}

bool FiniteStateMachine::TreeContains(const IState& state) const {
    const auto& states = tree_->GetStates();
    return std::any_of(states.begin(), states.end(),
                       [&state](const auto& entry) { return entry.get() == &state; });
}

void FiniteStateMachine::SwitchState(IState* state) {
    previousState_ = activeState_;
    activeState_ = state;
    LogDebugIfEnable(state);
    if (onStateChange_.HasHandlers()) onStateChange_.Raise(state);
}

void FiniteStateMachine::LogDebugIfEnable(IState* state) {
    if (_enableLogger) LogActiveState(state);
}

}  // namespace framework
