#include "framework/fsm/FiniteStateMachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/fsm/AliveTransition.h"
#include "framework/fsm/BaseState.h"
#include "framework/fsm/CircularCycleTransition.h"
#include "framework/fsm/CircularTransition.h"
#include "framework/fsm/EntryTransition.h"
#include "framework/fsm/FSMProfilerProvider.h"
#include "framework/fsm/LiteStateMachine.h"
#include "framework/fsm/Many2OneTransition.h"
#include "framework/fsm/QuiteState.h"
#include "platform/core/TypeName.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/SceneObject.h"
#include "tests/framework/fsm/TreeTestStates.h"
#include "tests/support/ScopedLogCapture.h"

using framework::AliveTransition;
using framework::BaseState;
using framework::CircularCycleTransition;
using framework::CircularTransition;
using framework::EntryTransition;
using framework::FiniteStateMachine;
using framework::IState;
using framework::Many2OneTransition;
using fsmtest::Gated;
using fsmtest::Hooked;
using fsmtest::Idle;
using fsmtest::Journal;
using fsmtest::Run;
using fsmtest::Walk;

namespace {

using Alive = Gated<AliveTransition<int>>;
using Entry = Hooked<EntryTransition<int>>;

constexpr const char* kDirectional =
    "Used directional transition for Active State. Maybe you meant Circle Transition?";

// Three states in one machine's tree, and a journal of what happens to them.
struct Rig {
    Rig() {
        machine.Tree().AddState({idle, walk, run});
        machine.OnStateChange().Add([this](IState* state) {
            journal.push_back("changed to " + (state == nullptr ? std::string("none")
                                                                : platform::TypeNameOf(*state)));
        });
    }

    template <typename Target>
    std::shared_ptr<Entry> AddEntry(int input, const std::shared_ptr<Target>& target,
                                    int priority = 0) {
        auto entry = std::make_shared<Entry>(journal, "entry", machine, input, target);
        machine.Tree().AddTransition(entry, priority);
        return entry;
    }

    template <typename Source, typename Target>
    std::shared_ptr<Alive> AddAlive(const std::string& name, const std::shared_ptr<Source>& source,
                                    const std::shared_ptr<Target>& target, int priority = 0) {
        auto alive = std::make_shared<Alive>(journal, name, machine, source, target);
        machine.Tree().AddTransition(alive, priority);
        return alive;
    }

    // Enters the state through an entry transition and forgets what that wrote.
    template <typename Target>
    void StartIn(const std::shared_ptr<Target>& target) {
        AddEntry(0, target, -100);
        machine.Update();
        ASSERT_EQ(machine.ActiveState(), target.get());
        journal.clear();
    }

    Journal journal;
    std::shared_ptr<Idle> idle = std::make_shared<Idle>(journal, "idle", 11);
    std::shared_ptr<Walk> walk = std::make_shared<Walk>(journal, "walk", 22);
    std::shared_ptr<Run> run = std::make_shared<Run>(journal, "run", 33);
    FiniteStateMachine machine;
};

class FiniteStateMachineTest : public ::testing::Test, protected Rig {
protected:
    void SetUp() override { BaseState::stateCounter = 0; }

    testsupport::ScopedLogCapture log;
};

TEST_F(FiniteStateMachineTest, EntryThenAliveCarryTheResultInTheFixedOrder) {
    AddEntry(7, idle);
    AddAlive("alive", idle, walk);
    machine.EnableLogger();

    machine.Update();
    EXPECT_EQ(journal, (Journal{"on transit entry", "activate idle with 7", "changed to Idle"}));
    EXPECT_EQ(idle->Machine(), &machine);

    journal.clear();
    machine.Update();
    EXPECT_EQ(journal, (Journal{"update idle", "on transit alive", "result idle", "dispose idle",
                                "activate walk with 11", "changed to Walk"}));
    EXPECT_EQ(machine.ActiveState(), walk.get());
    EXPECT_EQ(machine.PreviousState(), idle.get());
    EXPECT_EQ(log->Lines(),
              (std::vector<std::string>{"[com.brindlecove.hub]info [1] Active state: Idle",
                                        "[com.brindlecove.hub]info [2] Active state: Walk"}));
    EXPECT_EQ(log->Entries()[0].type, platform::LogType::Log);
}

TEST_F(FiniteStateMachineTest, UpdateWithNothingToDoChangesNothing) {
    machine.Update();
    AddAlive("alive", idle, walk);
    machine.Update();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine.ActiveState(), nullptr);
}

TEST_F(FiniteStateMachineTest, TheConditionIsNotAskedWhileTheMachineStandsElsewhere) {
    StartIn(idle);
    auto fromWalk = AddAlive("from walk", walk, run, 10);
    auto circular =
        std::make_shared<Gated<CircularTransition<int, int>>>(journal, "circular", machine, run);
    machine.Tree().AddTransition(circular, 5);
    auto closed = AddAlive("closed", idle, run, 1);
    closed->open = false;

    machine.Update();
    EXPECT_EQ(fromWalk->canDecideCalls, 0);
    EXPECT_EQ(circular->canDecideCalls, 0);
    EXPECT_EQ(closed->canDecideCalls, 1);
    EXPECT_EQ(machine.ActiveState(), idle.get());
}

TEST_F(FiniteStateMachineTest, OnlyTheFirstDecidingTransitionFiresAndTheRestAreNotAsked) {
    StartIn(idle);
    auto closedFirst = AddAlive("closed first", idle, run, 9);
    closedFirst->open = false;
    auto winner = AddAlive("winner", idle, walk, 5);
    auto sameRank = AddAlive("same rank", idle, run, 5);
    auto lower = AddAlive("lower", idle, run, 1);

    machine.Update();
    EXPECT_EQ(machine.ActiveState(), walk.get());
    EXPECT_EQ(closedFirst->canDecideCalls, 1);
    EXPECT_EQ(winner->canDecideCalls, 1);
    EXPECT_EQ(sameRank->canDecideCalls, 0);
    EXPECT_EQ(lower->canDecideCalls, 0);
}

TEST_F(FiniteStateMachineTest, EntryHandsTheSameStoredInputEveryTimeItFires) {
    AddEntry(7, idle);
    machine.Update();
    machine.StopMachine();
    machine.Update();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "activate idle with 7"), 2);
    EXPECT_EQ(machine.ActiveState(), idle.get());
}

TEST(FiniteStateMachineCircularTest, CircularKindsRestartTheActiveState) {
    struct Case {
        const char* label;
        std::function<std::shared_ptr<framework::BaseTransition>(Rig&)> make;
        const char* activation;
    };
    const std::vector<Case> cases = {
        {"circular drops the result and restarts with the default input",
         [](Rig& r) {
             return std::make_shared<Gated<CircularTransition<int, int>>>(r.journal, "circle",
                                                                          r.machine, r.idle);
         },
         "activate idle with 0"},
        {"circular cycle restarts with the state's own result",
         [](Rig& r) {
             return std::make_shared<Gated<CircularCycleTransition<int>>>(r.journal, "circle",
                                                                          r.machine, r.idle);
         },
         "activate idle with 11"},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.StartIn(rig.idle);
        rig.machine.Tree().AddTransition(c.make(rig), 0);

        rig.machine.Update();
        EXPECT_EQ(rig.journal, (Journal{"update idle", "on transit circle", "result idle",
                                        "dispose idle", c.activation, "changed to Idle"}))
            << c.label;
        EXPECT_EQ(rig.machine.ActiveState(), rig.idle.get()) << c.label;
        EXPECT_EQ(rig.machine.PreviousState(), rig.idle.get()) << c.label;
    }
}

TEST(FiniteStateMachineManyToOneTest, TheTargetGetsTheFirstListedSourcesResultWhicheverIsActive) {
    struct Case {
        const char* label;
        bool startInWalk;
        const char* update;
        const char* activation;
    };
    const std::vector<Case> cases = {
        {"first source active", false, "update idle", "activate run with 11"},
        {"second source active", true, "update walk", "activate run with 11"},
    };
    for (const Case& c : cases) {
        Rig rig;
        if (c.startInWalk)
            rig.StartIn(rig.walk);
        else
            rig.StartIn(rig.idle);
        rig.machine.Tree().AddTransition(
            std::make_shared<Gated<Many2OneTransition<int>>>(
                rig.journal, "many", rig.machine,
                Many2OneTransition<int>::Sources{rig.idle, rig.walk}, rig.run),
            0);

        rig.machine.Update();
        // Every source is asked and disposed, in list order, active or not; the
        // target takes the first listed source's result.
        EXPECT_EQ(rig.journal,
                  (Journal{c.update, "on transit many", "result idle", "dispose idle",
                           "result walk", "dispose walk", c.activation, "changed to Run"}))
            << c.label;
        EXPECT_EQ(rig.machine.ActiveState(), rig.run.get()) << c.label;
    }
}

TEST(FiniteStateMachineManyToOneTest, ItDecidesOnlyWhileOneOfItsSourcesIsActive) {
    Rig rig;
    using Many = Gated<Many2OneTransition<int>>;
    Many empty(rig.journal, "empty", rig.machine, Many::Sources{}, rig.run);
    Many fromWalk(rig.journal, "from walk", rig.machine, Many::Sources{rig.walk, rig.run},
                  rig.idle);
    EXPECT_FALSE(empty.IsDecidedTransient());
    EXPECT_FALSE(fromWalk.IsDecidedTransient());
    rig.StartIn(rig.walk);
    EXPECT_FALSE(empty.IsDecidedTransient());
    EXPECT_TRUE(fromWalk.IsDecidedTransient());
}

// An entry transition whose structural condition always holds, so it can be
// driven into the active state.
class EagerEntry final : public Hooked<EntryTransition<int>> {
public:
    using Hooked::Hooked;
    bool IsDecidedTransient() const override { return true; }
};

TEST(FiniteStateMachineDirectionTest, DirectionalKindsRefuseToFireIntoTheActiveState) {
    struct Case {
        const char* label;
        std::function<std::shared_ptr<framework::BaseTransition>(Rig&)> make;
    };
    const std::vector<Case> cases = {
        {"entry",
         [](Rig& r) { return std::make_shared<EagerEntry>(r.journal, "t", r.machine, 5, r.idle); }},
        {"alive",
         [](Rig& r) { return std::make_shared<Alive>(r.journal, "t", r.machine, r.idle, r.idle); }},
        {"many to one",
         [](Rig& r) {
             return std::make_shared<Gated<Many2OneTransition<int>>>(
                 r.journal, "t", r.machine, Many2OneTransition<int>::Sources{r.walk, r.idle},
                 r.idle);
         }},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.StartIn(rig.idle);
        rig.machine.Tree().AddTransition(c.make(rig), 0);
        try {
            rig.machine.Update();
            ADD_FAILURE() << c.label << ": expected a failure";
        } catch (const platform::ArgumentException& error) {
            EXPECT_EQ(error.Message(), kDirectional) << c.label;
        }
        EXPECT_EQ(rig.journal, (Journal{"update idle"})) << c.label;
        EXPECT_EQ(rig.machine.ActiveState(), rig.idle.get()) << c.label;
    }
}

TEST_F(FiniteStateMachineTest, AFailureInsideTransitLeavesTheMachineWhereItStopped) {
    StartIn(idle);
    AddAlive("alive", idle, walk);
    idle->throwOnDispose = true;

    EXPECT_THROW(machine.Update(), platform::InvalidOperationException);
    EXPECT_EQ(journal, (Journal{"update idle", "on transit alive", "result idle", "dispose idle"}));
    EXPECT_EQ(machine.ActiveState(), idle.get());
}

TEST_F(FiniteStateMachineTest, AnObserverMayDropTheFiringTransitionAndTheTree) {
    StartIn(idle);
    AddAlive("alive", idle, walk);
    machine.OnStateChange().Add([this](IState*) {
        auto& tree = machine.Tree();
        if (auto alive = tree.GetTransition<Alive>()) tree.RemoveTransition(*alive);
        machine.SetTree(std::make_shared<framework::StateMachineTree>());
    });

    machine.Update();
    EXPECT_EQ(machine.ActiveState(), walk.get());
    EXPECT_TRUE(machine.Tree().GetStates().empty());
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

TEST_F(FiniteStateMachineTest, ForceTransitToSwitchesBeforeItActivates) {
    StartIn(idle);
    machine.ForceTransitTo(*walk, 4);
    EXPECT_EQ(journal, (Journal{"dispose idle", "changed to Walk", "activate walk with 4"}));
    EXPECT_EQ(machine.ActiveState(), walk.get());
    EXPECT_EQ(machine.PreviousState(), idle.get());
}

TEST_F(FiniteStateMachineTest, ForceTransitToAStateOutsideTheTreeFailsAndChangesNothing) {
    StartIn(idle);
    Walk stranger(journal, "stranger", 0);
    try {
        machine.ForceTransitTo(stranger, 4);
        FAIL() << "expected a failure";
    } catch (const platform::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Unknown state");
    }
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine.ActiveState(), idle.get());
}

#pragma GCC diagnostic pop

TEST_F(FiniteStateMachineTest, StopMachineLeavesNoStateAndDisposesTheTransitions) {
    std::vector<std::string> disposed;
    for (const auto& [name, priority] :
         std::vector<std::pair<std::string, int>>{{"low", -1}, {"high", 2}}) {
        auto transition = std::make_shared<fsmtest::Named>(name);
        transition->disposed = [&disposed](const std::string& n) { disposed.push_back(n); };
        machine.Tree().AddTransition(transition, priority);
    }
    StartIn(idle);
    machine.EnableLogger();

    machine.StopMachine();
    EXPECT_EQ(journal, (Journal{"dispose idle", "changed to none"}));
    EXPECT_EQ(machine.ActiveState(), nullptr);
    EXPECT_EQ(machine.PreviousState(), idle.get());
    EXPECT_EQ(disposed, (std::vector<std::string>{"high", "low"}));
    EXPECT_EQ(
        log->Lines(),
        (std::vector<std::string>{"[com.brindlecove.hub]info [1] Active state: Null_Or_Empty"}));
}

TEST_F(FiniteStateMachineTest, TheCounterIsSharedWithTheTypeKeyedMachine) {
    AddEntry(1, idle);
    AddAlive("alive", idle, walk);
    framework::LiteStateMachine lite;
    lite.EnableLogger();

    machine.Update();
    EXPECT_EQ(BaseState::stateCounter, 0);
    machine.EnableLogger();
    machine.Update();
    lite.ChangeState(nullptr);
    machine.DisableLogger().StopMachine();
    EXPECT_EQ(log->Lines(), (std::vector<std::string>{
                                "[com.brindlecove.hub]info [1] Active state: Walk",
                                "[com.brindlecove.hub]info [2] Active state: Null_Or_Empty"}));
}

TEST_F(FiniteStateMachineTest, AddDebuggerOutsideTheEditorDoesNothing) {
    EXPECT_EQ(&machine.AddDebugger(nullptr), &machine);
    machine.StopMachine();
    EXPECT_EQ(journal, (Journal{"changed to none"}));
}

TEST(FiniteStateMachineLifetimeTest, TheActiveStateOutlivesItsTreeUntilItIsLeft) {
    struct Case {
        const char* label;
        std::function<void(Rig&)> leave;
        const char* lastEntry;
    };
    const std::vector<Case> cases = {
        {"stopped", [](Rig& r) { r.machine.StopMachine(); }, "changed to none"},
        {"forced elsewhere",
         [](Rig& r) {
             r.machine.Tree().AddState(r.run);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
             r.machine.ForceTransitTo(*r.run, 1);
#pragma GCC diagnostic pop
         },
         "activate run with 1"},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.StartIn(rig.walk);
        std::weak_ptr<Walk> watched = rig.walk;
        rig.machine.Tree().RemoveState(*rig.walk);
        rig.machine.SetTree(std::make_shared<framework::StateMachineTree>());
        rig.walk.reset();
        ASSERT_FALSE(watched.expired()) << c.label << ": the machine holds the active state";

        rig.machine.Update();
        c.leave(rig);
        EXPECT_EQ(rig.journal.front(), "update walk") << c.label;
        EXPECT_NE(std::find(rig.journal.begin(), rig.journal.end(), "dispose walk"),
                  rig.journal.end())
            << c.label;
        EXPECT_EQ(rig.journal.back(), c.lastEntry) << c.label;
        EXPECT_TRUE(watched.expired()) << c.label << ": released once left";
        EXPECT_EQ(rig.machine.PreviousState(), nullptr) << c.label;
    }
}

TEST_F(FiniteStateMachineTest, AddDebuggerOnARootOutsideTheEditorAddsNoLink) {
    auto& root = platform::SceneObject::Create("root");
    machine.AddDebugger(&root);
    EXPECT_EQ(root.GetComponent<framework::FSMProfilerProvider>(), nullptr);

    auto& linked = root.AddComponent<framework::FSMProfilerProvider>();
    linked.stateMachine = &machine;
    machine.StopMachine();
    EXPECT_EQ(root.GetComponent<framework::FSMProfilerProvider>(), &linked)
        << "a link the machine did not attach is not the machine's to remove";
    platform::SceneObject::DestroyImmediate(root);
}

TEST_F(FiniteStateMachineTest, ATreeCanBeReplacedButNotWithNone) {
    auto other = std::make_shared<framework::StateMachineTree>();
    machine.SetTree(other);
    EXPECT_EQ(&machine.Tree(), other.get());
    try {
        machine.SetTree(nullptr);
        FAIL() << "expected a failure";
    } catch (const platform::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "value");
    }
    EXPECT_EQ(&machine.Tree(), other.get());
}

// Sees the stored machine when its hook runs.
class Greeting final : public framework::QuiteState {
public:
    framework::IStateMachine* seen = nullptr;

private:
    void OnStateActivated() override { seen = stateMachine; }
};

TEST(StateBaseTest, ActivationStoresTheMachineAndInputBeforeTheHook) {
    Journal journal;
    FiniteStateMachine machine;
    Greeting greeting;
    static_cast<framework::IQuiteState&>(greeting).ActivateState(machine);
    EXPECT_EQ(greeting.seen, &machine);

    Idle idle(journal, "idle", 3);
    static_cast<framework::IActivatedState<int>&>(idle).ActivateState(machine, 9);
    EXPECT_EQ(journal, (Journal{"activate idle with 9"}));
    EXPECT_EQ(idle.Machine(), &machine);
    EXPECT_EQ(static_cast<framework::IEndState<int>&>(idle).ReturnStateProcessedResult(), 3);
}

}  // namespace
