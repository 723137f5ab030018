#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "framework/fsm/IStateMachine.h"
#include "platform/core/Exception.h"
#include "platform/core/TypeName.h"

namespace framework {

// Holds at most one state per state class and switches by naming the class of
// the next state. Main thread only. The machine keeps its states alive but never
// creates or destroys them.
class LiteStateMachine final : public IStateMachine, public IStateMachineOperator {
public:
    IState* ActiveState() const override { return activeState_; }
    IState* PreviousState() const override { return previousState_; }
    platform::Event<IState*>& OnStateChange() override { return onStateChange_; }
    void ChangeState(IState* newState) override { SwitchState(newState); }

    void Update() override;
    void StopMachine() override;

    // Registers the state under its own runtime class, not under TState.
    template <typename TState>
    LiteStateMachine& AddState(std::shared_ptr<TState> state) {
        static_assert(std::is_base_of_v<IState, TState>);
        const std::type_index key(typeid(*state));
        if (_states.contains(key))
            throw platform::ArgumentException(
                "FSM contains " + platform::ShortTypeName(typeid(*state)) + " state", "state");
        _states.emplace(key, std::move(state));
        return *this;
    }

    template <typename TState>
    LiteStateMachine& RemoveState(const std::shared_ptr<TState>& state) {
        _states.erase(std::type_index(typeid(*state)));
        return *this;
    }

    template <typename TState>
    LiteStateMachine& TransitTo() {
        static_assert(std::is_base_of_v<IQuiteState, TState>);
        TState& state = GetState<TState>();
        SwitchState(&state);
        state.ActivateState(*this);
        return *this;
    }

    template <typename TState, typename TIn>
    LiteStateMachine& TransitTo(TIn data) {
        TState& state = GetState<TState>();
        SwitchState(&state);
        state.ActivateState(*this, std::move(data));
        return *this;
    }

    IState& operator[](const std::type_index& type) const;
    int Count() const { return static_cast<int>(_states.size()); }

    LiteStateMachine& EnableLogger();
    LiteStateMachine& DisableLogger();

private:
    template <typename TState>
    TState& GetState() {
        const auto it = _states.find(std::type_index(typeid(TState)));
        if (it == _states.end())
            throw platform::ArgumentNullException(
                "TState", "Unknown state type: " + platform::TypeName<TState>());
        return dynamic_cast<TState&>(*it->second);
    }

    void SwitchState(IState* state);
    void TryLogDebug(IState* state);

    IState* activeState_ = nullptr;
    IState* previousState_ = nullptr;
    platform::Event<IState*> onStateChange_;
    std::unordered_map<std::type_index, std::shared_ptr<IState>> _states;
    bool _enableLogger = false;
};

}  // namespace framework
