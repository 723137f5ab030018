#include "framework/fsm/FiniteStateMachine.h"

#include <algorithm>

#include "framework/fsm/ActiveStateLog.h"
#include "platform/engine/Application.h"
#include "platform/scene/SceneObject.h"

namespace framework {

FiniteStateMachine::FiniteStateMachine() : _tree(std::make_shared<StateMachineTree>()) {}

void FiniteStateMachine::Update() {
    // Held for the step: a state or transition may replace the tree meanwhile.
    const std::shared_ptr<StateMachineTree> tree = _tree;
    if (_activeState != nullptr) _activeState->UpdateState();
    tree->UpdateTree();
}

void FiniteStateMachine::StopMachine() {
    if (_activeState != nullptr) _activeState->Dispose();
    SwitchState(nullptr);
    const std::shared_ptr<StateMachineTree> tree = _tree;
    tree->DisposeMachine();
    StopDebug();
}

void FiniteStateMachine::SetTree(std::shared_ptr<StateMachineTree> tree) {
    if (tree == nullptr) throw platform::ArgumentNullException("value");
    _tree = std::move(tree);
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
    const auto& states = _tree->GetStates();
    const auto it = std::find_if(states.begin(), states.end(),
                                 [&state](const auto& entry) { return entry.get() == &state; });
    return it == states.end() ? nullptr : *it;
}

void FiniteStateMachine::SwitchState(std::shared_ptr<IState> state) {
    _previousState = _activeState;
    _activeState = std::move(state);
    IState* active = _activeState.get();
    LogDebugIfEnable(active);
    if (_onStateChange.HasHandlers()) _onStateChange.Raise(active);
}

void FiniteStateMachine::LogDebugIfEnable(IState* state) {
    if (_enableLogger) LogActiveState(state);
}

}  // namespace framework
