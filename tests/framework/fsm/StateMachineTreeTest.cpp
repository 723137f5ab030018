#include "framework/fsm/StateMachineTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/EngineLog.h"
#include "tests/framework/fsm/TreeTestStates.h"
#include "tests/support/ScopedLogCapture.h"

using framework::BaseTransition;
using framework::IState;
using framework::StateMachineTree;
using fsmtest::Journal;
using fsmtest::Named;

namespace {

std::vector<std::string> NamesOf(const framework::TransitionSequence& sequence) {
    std::vector<std::string> names;
    for (const std::shared_ptr<BaseTransition>& transition : sequence)
        names.push_back(static_cast<const Named&>(*transition).Name());
    return names;
}

std::shared_ptr<Named> Make(const std::string& name) {
    return std::make_shared<Named>(name);
}

// One addition: a single transition with its priority, or an array of them.
struct Addition {
    std::vector<std::string> names;
    std::optional<int> priority;
};

struct OrderCase {
    const char* label;
    std::vector<Addition> additions;
    std::vector<std::string> expected;
};

TEST(StateMachineTreeTest, TransitionsAreTriedByDescendingPriorityInAStableOrder) {
    const std::vector<OrderCase> cases = {
        {"equal priorities keep insertion order",
         {{{"a"}, 0}, {{"b"}, 0}, {{"c"}, 0}},
         {"a", "b", "c"}},
        {"a later higher priority goes first",
         {{{"a"}, 1}, {{"b"}, 1}, {{"c"}, 5}},
         {"c", "a", "b"}},
        {"negatives sort after zero", {{{"a"}, -5}, {{"b"}, -1}, {{"c"}, 0}}, {"c", "b", "a"}},
        {"an array is priority 0, between positive and negative",
         {{{"a"}, -1}, {{"b"}, 3}, {{"c", "d"}, std::nullopt}, {{"e"}, 0}},
         {"b", "c", "d", "e", "a"}},
    };
    for (const OrderCase& c : cases) {
        StateMachineTree tree;
        for (const Addition& addition : c.additions) {
            if (addition.priority) {
                tree.AddTransition(Make(addition.names.front()), *addition.priority);
                continue;
            }
            std::vector<std::shared_ptr<BaseTransition>> array;
            for (const std::string& name : addition.names) array.push_back(Make(name));
            tree.AddTransition(array);
        }
        EXPECT_EQ(NamesOf(tree.GetTransitions()), c.expected) << c.label;
    }
}

TEST(StateMachineTreeTest, ASequenceTakenEarlierKeepsReadingItsOwnList) {
    StateMachineTree tree;
    tree.AddTransition(Make("low"), 1);
    const auto earlier = tree.GetTransitions();
    tree.AddTransition(Make("high"), 5);

    // The earlier list got the new entry appended but was never re-sorted.
    EXPECT_EQ(NamesOf(earlier), (std::vector<std::string>{"low", "high"}));
    EXPECT_EQ(NamesOf(tree.GetTransitions()), (std::vector<std::string>{"high", "low"}));
}

TEST(StateMachineTreeTest, GetTransitionMatchesTheExactClassInPriorityOrder) {
    StateMachineTree tree;
    auto first = Make("first");
    auto labelled = std::make_shared<fsmtest::Labelled>("labelled");
    tree.AddTransition(Make("later"), 1).AddTransition(labelled, 2).AddTransition(first, 3);

    EXPECT_EQ(tree.GetTransition<Named>(), first);
    EXPECT_EQ(tree.GetTransition<fsmtest::Labelled>(), labelled);
    EXPECT_EQ(StateMachineTree().GetTransition<Named>(), nullptr);
}

TEST(StateMachineTreeTest, RemoveTransitionTakesThatObjectOnceAndWarnsWhenAbsent) {
    testsupport::ScopedLogCapture log;
    StateMachineTree tree;
    auto twice = Make("twice");
    tree.AddTransition(twice, 1).AddTransition(Make("other"), 2).AddTransition(twice, 3);

    tree.RemoveTransition(*twice);
    EXPECT_EQ(NamesOf(tree.GetTransitions()), (std::vector<std::string>{"other", "twice"}));
    EXPECT_TRUE(log->Entries().empty());

    // A look-alike of another object is not the transition.
    tree.RemoveTransition(Named("other"));
    tree.RemoveTransition(fsmtest::Labelled("gone"));
    const auto entries = log->Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "Can't remove transition from tree: Transition=fsmtest.Named");
    EXPECT_EQ(entries[1].text, "Can't remove transition from tree: Transition=labelled gone");
    EXPECT_EQ(entries[0].type, platform::LogType::Warning);
    EXPECT_EQ(NamesOf(tree.GetTransitions()), (std::vector<std::string>{"other", "twice"}));
}

class StateMachineTreeStatesTest : public ::testing::Test {
protected:
    Journal journal;
    std::shared_ptr<fsmtest::Idle> idle = std::make_shared<fsmtest::Idle>(journal, "idle", 0);
    std::shared_ptr<fsmtest::Walk> walk = std::make_shared<fsmtest::Walk>(journal, "walk", 0);
    std::shared_ptr<fsmtest::Walk> walk2 = std::make_shared<fsmtest::Walk>(journal, "walk2", 0);
    StateMachineTree tree;
};

TEST_F(StateMachineTreeStatesTest, StatesKeepInsertionOrderAndDuplicates) {
    tree.AddState(idle).AddState({walk, idle, walk2});
    const std::vector<std::shared_ptr<IState>> expected = {idle, walk, idle, walk2};
    EXPECT_EQ(tree.GetStates(), expected);

    // The tree hands out its own list, not a copy.
    tree.GetStates().pop_back();
    EXPECT_EQ(tree.GetStates().size(), 3u);
}

TEST_F(StateMachineTreeStatesTest, IndexersFindByPositionAndByExactClass) {
    tree.AddState({idle, walk, walk2});
    EXPECT_EQ(&tree[0], idle.get());
    EXPECT_EQ(&tree[2], walk2.get());
    EXPECT_THROW(tree[3], platform::IndexOutOfRangeException);
    EXPECT_THROW(tree[-1], platform::IndexOutOfRangeException);

    EXPECT_EQ(tree[typeid(fsmtest::Walk)], walk.get());
    EXPECT_EQ(tree[typeid(fsmtest::Step)], nullptr);
    EXPECT_EQ(tree[typeid(fsmtest::Run)], nullptr);
}

TEST_F(StateMachineTreeStatesTest, RemoveStateTakesTheFirstOccurrenceAndWarnsWhenAbsent) {
    testsupport::ScopedLogCapture log;
    tree.AddState({idle, walk, idle});
    tree.RemoveState(*idle);
    const std::vector<std::shared_ptr<IState>> expected = {walk, idle};
    EXPECT_EQ(tree.GetStates(), expected);
    EXPECT_TRUE(log->Entries().empty());

    tree.RemoveState(*walk2);
    const auto entries = log->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].text, "Can't remove state from tree: StateType=fsmtest.Walk");
    EXPECT_EQ(entries[0].type, platform::LogType::Warning);
    EXPECT_EQ(tree.GetStates(), expected);
}

TEST(StateMachineTreeTest, DisposeMachineDisposesEveryTransitionInPriorityOrder) {
    StateMachineTree tree;
    std::vector<std::string> disposed;
    for (const auto& [name, priority] :
         std::vector<std::pair<std::string, int>>{{"middle", 0}, {"last", -2}, {"first", 4}}) {
        auto transition = Make(name);
        transition->disposed = [&disposed](const std::string& n) { disposed.push_back(n); };
        tree.AddTransition(transition, priority);
    }
    tree.DisposeMachine();
    EXPECT_EQ(disposed, (std::vector<std::string>{"first", "middle", "last"}));
}

}  // namespace
