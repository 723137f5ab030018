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
// the next state. Main thread only. The machine never creates or destroys
// states; it shares the active one until it is left, so removing a state from
// the table does not pull it from under the machine.
class LiteStateMachine final : public IStateMachine, public IStateMachineOperator {
public:
    IState* ActiveState() const override { return _activeState.get(); }
    IState* PreviousState() const override { return _previousState.lock().get(); }
    platform::Event<IState*>& OnStateChange() override { return _onStateChange; }
    void ChangeState(std::shared_ptr<IState> newState) override {
        SwitchState(std::move(newState));
    }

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
        std::shared_ptr<TState> state = GetState<TState>();
        SwitchState(state);
        ActivateThroughContract(static_cast<IQuiteState&>(*state), *this);
        return *this;
    }

    template <typename TState, typename TIn>
    LiteStateMachine& TransitTo(TIn data) {
        std::shared_ptr<TState> state = GetState<TState>();
        SwitchState(state);
        ActivateThroughContract(*state, *this, std::move(data));
        return *this;
    }

    IState& operator[](const std::type_index& type) const;
    int Count() const { return static_cast<int>(_states.size()); }

    LiteStateMachine& EnableLogger();
    LiteStateMachine& DisableLogger();

private:
    template <typename TState>
    std::shared_ptr<TState> GetState() {
        const auto it = _states.find(std::type_index(typeid(TState)));
        if (it == _states.end())
            throw platform::ArgumentNullException(
                "TState", "Unknown state type: " + platform::TypeName<TState>());
        return std::dynamic_pointer_cast<TState>(it->second);
    }

    void SwitchState(std::shared_ptr<IState> state);
    void TryLogDebug(IState* state);

    std::shared_ptr<IState> _activeState;
    std::weak_ptr<IState> _previousState;
    platform::Event<IState*> _onStateChange;
    std::unordered_map<std::type_index, std::shared_ptr<IState>> _states;
    bool _enableLogger = false;
};

}  // namespace framework
