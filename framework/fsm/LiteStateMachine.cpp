#include "framework/fsm/LiteStateMachine.h"

#include <fmt/format.h>

#include "framework/fsm/BaseState.h"
#include "framework/log/Log.h"

namespace framework {

void LiteStateMachine::Update() {
    if (activeState_ != nullptr) activeState_->UpdateState();
}

void LiteStateMachine::StopMachine() {
    if (activeState_ == nullptr) return;
    activeState_->Dispose();
    activeState_ = nullptr;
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

void LiteStateMachine::SwitchState(IState* state) {
    previousState_ = activeState_;
    if (activeState_ != nullptr) activeState_->Dispose();
    activeState_ = state;
    TryLogDebug(state);
    if (onStateChange_.HasHandlers()) onStateChange_.Raise(state);
}

void LiteStateMachine::TryLogDebug(IState* state) {
    if (!_enableLogger) return;
    const int counter = ++BaseState::stateCounter;
    const std::string name = state == nullptr ? "Null_Or_Empty" : platform::TypeNameOf(*state);
    Log::Info(fmt::format("[{0}] Active state: {1}", counter, name));
}

}  // namespace framework
