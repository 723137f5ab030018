#include "framework/fsm/LiteStateMachine.h"

#include "framework/fsm/ActiveStateLog.h"

namespace framework {

void LiteStateMachine::Update() {
    if (_activeState != nullptr) _activeState->UpdateState();
}

void LiteStateMachine::StopMachine() {
    if (_activeState == nullptr) return;
    _activeState->Dispose();
    _activeState.reset();
}

IState& LiteStateMachine::operator[](const std::type_index& type) const {
    const auto it = _states.find(type);
    if (it == _states.end()) throw platform::KeyNotFoundException();
    return *it->second;
}

LiteStateMachine& LiteStateMachine::EnableLogger() {
    _enableLogger = true;
    return *this;
}

LiteStateMachine& LiteStateMachine::DisableLogger() {
    _enableLogger = false;
    return *this;
}

void LiteStateMachine::SwitchState(std::shared_ptr<IState> state) {
    _previousState = _activeState;
    if (_activeState != nullptr) _activeState->Dispose();
    _activeState = std::move(state);
    IState* active = _activeState.get();
    TryLogDebug(active);
    if (_onStateChange.HasHandlers()) _onStateChange.Raise(active);
}

void LiteStateMachine::TryLogDebug(IState* state) {
    if (_enableLogger) LogActiveState(state);
}

}  // namespace framework
