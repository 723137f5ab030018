#include "framework/fsm/LiteStateMachine.h"

#include "framework/fsm/ActiveStateLog.h"

namespace framework {

void LiteStateMachine::Update() {
    if (activeState_ != nullptr) activeState_->UpdateState();
}

void LiteStateMachine::StopMachine() {
    if (activeState_ == nullptr) return;
    activeState_->Dispose();
    activeState_.reset();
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
    previousState_ = activeState_;
    if (activeState_ != nullptr) activeState_->Dispose();
    activeState_ = std::move(state);
    IState* active = activeState_.get();
    TryLogDebug(active);
    if (onStateChange_.HasHandlers()) onStateChange_.Raise(active);
}

void LiteStateMachine::TryLogDebug(IState* state) {
    if (_enableLogger) LogActiveState(state);
}

}  // namespace framework
