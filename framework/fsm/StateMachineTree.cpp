#include "framework/fsm/StateMachineTree.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "platform/core/Exception.h"
#include "platform/core/TypeName.h"

namespace framework {

StateMachineTree::StateMachineTree() : _transitions(std::make_shared<TransitionSequence::List>()) {
    _transitions->reserve(5);
}

StateMachineTree& StateMachineTree::AddState(std::shared_ptr<IState> state) {
    _states.push_back(std::move(state));
    return *this;
}

StateMachineTree& StateMachineTree::AddState(const std::vector<std::shared_ptr<IState>>& states) {
    _states.insert(_states.end(), states.begin(), states.end());
    return *this;
}

StateMachineTree& StateMachineTree::RemoveState(const IState& state) {
    const auto it = std::find_if(_states.begin(), _states.end(),
                                 [&state](const auto& entry) { return entry.get() == &state; });
    if (it == _states.end()) {
        Log::Warning(fmt::format("Can't remove state from tree: StateType={0}",
                                 platform::FullTypeNameOf(state)));
        return *this;
    }
    _states.erase(it);
    return *this;
}

StateMachineTree& StateMachineTree::AddTransition(std::shared_ptr<BaseTransition> baseTransition,
                                                  int priority) {
    _transitions->push_back({std::move(baseTransition), priority});
    SortTransitions();
    return *this;
}

StateMachineTree& StateMachineTree::AddTransition(
    const std::vector<std::shared_ptr<BaseTransition>>& transitions) {
    for (const auto& transition : transitions) _transitions->push_back({transition, 0});
    SortTransitions();
    return *this;
}

StateMachineTree& StateMachineTree::RemoveTransition(const BaseTransition& baseTransition) {
    const auto it = std::find_if(
        _transitions->begin(), _transitions->end(),
        [&baseTransition](const auto& e) { return e.transition.get() == &baseTransition; });
    if (it == _transitions->end()) {
        Log::Warning(fmt::format("Can't remove transition from tree: Transition={0}",
                                 baseTransition.ToString()));
        return *this;
    }
    _transitions->erase(it);
    return *this;
}

IState& StateMachineTree::operator[](int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= _states.size())
        throw platform::IndexOutOfRangeException();
    return *_states[static_cast<std::size_t>(i)];
}

IState* StateMachineTree::operator[](const std::type_index& type) const {
    for (const auto& state : _states)
        if (std::type_index(typeid(*state)) == type) return state.get();
    return nullptr;
}

void StateMachineTree::UpdateTree() {
    // Held for the walk: a transition may change the tree while it runs.
    const std::shared_ptr<const TransitionSequence::List> list = _transitions;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::shared_ptr<BaseTransition> transition = (*list)[i].transition;
        if (transition->Decide()) {
            transition->Transit();
            return;
        }
    }
}

void StateMachineTree::DisposeMachine() {
    const std::shared_ptr<const TransitionSequence::List> list = _transitions;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::shared_ptr<BaseTransition> transition = (*list)[i].transition;
        transition->Dispose();
    }
}

void StateMachineTree::SortTransitions() {
    auto sorted = std::make_shared<TransitionSequence::List>(*_transitions);
    std::stable_sort(
        sorted->begin(), sorted->end(),
        [](const TransitionData& a, const TransitionData& b) { return a.priority > b.priority; });
    _transitions = std::move(sorted);
}

}  // namespace framework
