#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <typeindex>
#include <vector>

#include "framework/fsm/BaseTransition.h"
#include "framework/fsm/IState.h"

namespace framework {

struct TransitionData {
    std::shared_ptr<BaseTransition> transition;
    int priority = 0;

    bool operator==(const TransitionData&) const = default;
};

// The transitions of one list in priority order, read as they are walked. Adding
// a transition gives the tree a new list, so a sequence taken earlier goes on
// reading the list it was taken from.
class TransitionSequence {
public:
    using List = std::vector<TransitionData>;

    class Iterator {
    public:
        Iterator(const List* list, std::size_t index) : list_(list), index_(index) {}
        std::shared_ptr<BaseTransition> operator*() const { return (*list_)[index_].transition; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        // Checked against the list's current length, so a list that shrank
        // while being walked ends the walk rather than reading past its end.
        bool operator==(std::default_sentinel_t) const { return index_ >= list_->size(); }

    private:
        const List* list_;
        std::size_t index_;
    };

    explicit TransitionSequence(std::shared_ptr<const List> list) : list_(std::move(list)) {}
    Iterator begin() const { return {list_.get(), 0}; }
    std::default_sentinel_t end() const { return std::default_sentinel; }

private:
    std::shared_ptr<const List> list_;
};

// The states and the priority-ordered transitions of a tree-driven machine. The
// tree shares them with the application that built it.
class StateMachineTree {
public:
    StateMachineTree();

    StateMachineTree& AddState(std::shared_ptr<IState> state);
    StateMachineTree& AddState(const std::vector<std::shared_ptr<IState>>& states);
    // The first occurrence; an absent state is only warned about.
    StateMachineTree& RemoveState(const IState& state);
    std::vector<std::shared_ptr<IState>>& GetStates() { return _states; }

    // Highest priority first; equal priorities keep the order they were added in.
    StateMachineTree& AddTransition(std::shared_ptr<BaseTransition> baseTransition, int priority);
    // Each with priority 0.
    StateMachineTree& AddTransition(
        const std::vector<std::shared_ptr<BaseTransition>>& transitions);
    StateMachineTree& RemoveTransition(const BaseTransition& baseTransition);

    // The first transition, in priority order, of exactly the class TTransition.
    template <typename TTransition>
    std::shared_ptr<TTransition> GetTransition() const {
        for (const TransitionData& entry : *_transitions)
            if (typeid(*entry.transition) == typeid(TTransition))
                return std::static_pointer_cast<TTransition>(entry.transition);
        return nullptr;
    }
    TransitionSequence GetTransitions() const { return TransitionSequence(_transitions); }

    IState& operator[](int i) const;
    // The first state of exactly that class, or none.
    IState* operator[](const std::type_index& type) const;

    // Carries out the first transition, in priority order, that decides.
    void UpdateTree();
    // Disposes every transition, in priority order.
    void DisposeMachine();

private:
    void SortTransitions();

    std::shared_ptr<TransitionSequence::List> _transitions;
    std::vector<std::shared_ptr<IState>> _states;
};

}  // namespace framework
