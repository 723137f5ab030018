#include "framework/fsm/FiniteStateMachine.h"

#include <algorithm>

#include "framework/fsm/ActiveStateLog.h"
#include "platform/engine/Application.h"
#include "platform/scene/SceneObject.h"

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
    StopDebug();
}

void FiniteStateMachine::SetTree(std::shared_ptr<StateMachineTree> tree) {
    if (tree == nullptr) throw platform::ArgumentNullException("value");
    tree_ = std::move(tree);
}

FiniteStateMachine& FiniteStateMachine::AddDebugger(platform::SceneObject* root) {
    if (!platform::Application::IsEditor()) return *this;
    _isOwnProfiler = root == nullptr;
    if (root == nullptr) root = &platform::SceneObject::Create("FSM Linker");
    auto* profiler = root->GetComponent<FSMProfilerProvider>();
    if (profiler == nullptr) profiler = &root->AddComponent<FSMProfilerProvider>();
    profiler->stateMachine = this;
    _profiler = profiler;
    return *this;
}

void FiniteStateMachine::StopDebug() {
    FSMProfilerProvider* profiler = _profiler.Get();
    _profiler.Reset();
    if (profiler == nullptr) return;
    if (_isOwnProfiler)
        platform::SceneObject::Destroy(profiler->Object());
    else
        platform::SceneObject::Destroy(*profiler);
}

FiniteStateMachine& FiniteStateMachine::EnableLogger() {
    _enableLogger = true;
    return *this;
}

FiniteStateMachine& FiniteStateMachine::DisableLogger() {
    _enableLogger = false;
    return *this;
}

std::shared_ptr<IState> FiniteStateMachine::FindInTree(const IState& state) const {
    const auto& states = tree_->GetStates();
    const auto it = std::find_if(states.begin(), states.end(),
                                 [&state](const auto& entry) { return entry.get() == &state; });
    return it == states.end() ? nullptr : *it;
}

void FiniteStateMachine::SwitchState(std::shared_ptr<IState> state) {
    previousState_ = activeState_;
    activeState_ = std::move(state);
    IState* active = activeState_.get();
    LogDebugIfEnable(active);
    if (onStateChange_.HasHandlers()) onStateChange_.Raise(active);
}

void FiniteStateMachine::LogDebugIfEnable(IState* state) {
    if (_enableLogger) LogActiveState(state);
}

}  // namespace framework
