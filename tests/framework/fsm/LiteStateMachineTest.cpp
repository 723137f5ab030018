#include "framework/fsm/LiteStateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/fsm/BaseState.h"
#include "framework/fsm/DeadState.h"
#include "framework/fsm/QuiteState.h"
#include "platform/engine/EngineLog.h"
#include "tests/support/ScopedLogCapture.h"

using framework::BaseState;
using framework::IActivatedState;
using framework::IQuiteState;
using framework::IState;
using framework::IStateMachine;
using framework::LiteStateMachine;

namespace {

using Journal = std::vector<std::string>;

class RecordingState : public BaseState {
public:
    RecordingState(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void Dispose() override {
        journal_.push_back("dispose " + name_);
        if (throwOnDispose) throw platform::InvalidOperationException("dispose failed");
    }
    void UpdateState() override { journal_.push_back("update " + name_); }
    bool throwOnDispose = false;

protected:
    Journal& journal_;
    std::string name_;
};

class BootState final : public RecordingState, public IQuiteState {
public:
    explicit BootState(Journal& journal) : RecordingState(journal, "BootState") {}
    void ActivateState(IStateMachine& machine) override {
        journal_.push_back("activate BootState, active is " +
                           std::string(machine.ActiveState() == this ? "me" : "other"));
        if (onActivate) onActivate();
    }
    std::function<void()> onActivate;
};

struct GameArgs {
    std::string bundle;
};

class GameState final : public RecordingState, public IActivatedState<std::shared_ptr<GameArgs>> {
public:
    explicit GameState(Journal& journal) : RecordingState(journal, "GameState") {}
    void ActivateState(IStateMachine&, std::shared_ptr<GameArgs> data) override {
        journal_.push_back("activate GameState with " + (data ? data->bundle : std::string("none")));
        if (throwOnActivate) throw platform::InvalidOperationException("activate failed");
    }
    bool throwOnActivate = false;
};

class SharedBase : public RecordingState, public IQuiteState {
public:
    using RecordingState::RecordingState;
    void ActivateState(IStateMachine&) override { journal_.push_back("activate " + name_); }
};
class LeftState final : public SharedBase {
public:
    explicit LeftState(Journal& j) : SharedBase(j, "LeftState") {}
};
class RightState final : public SharedBase {
public:
    explicit RightState(Journal& j) : SharedBase(j, "RightState") {}
};

class LiteStateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        BaseState::stateCounter = 0;
        machine.AddState(boot).AddState(game);
        machine.OnStateChange().Add([this](IState* state) {
            journal.push_back(std::string("changed, active is ") +
                              (machine.ActiveState() == state ? "new" : "old"));
        });
    }

    Journal journal;
    std::shared_ptr<BootState> boot = std::make_shared<BootState>(journal);
    std::shared_ptr<GameState> game = std::make_shared<GameState>(journal);
    LiteStateMachine machine;
    testsupport::ScopedLogCapture log;
};

TEST_F(LiteStateMachineTest, SwitchDisposesTheOldStateThenLogsAnnouncesAndActivates) {
    machine.EnableLogger().TransitTo<BootState>();
    machine.TransitTo<GameState>(std::make_shared<GameArgs>(GameArgs{"com.game"}));

    EXPECT_EQ(journal, (Journal{"changed, active is new", "activate BootState, active is me",
                                "dispose BootState", "changed, active is new",
                                "activate GameState with com.game"}));
    EXPECT_EQ(machine.ActiveState(), game.get());
    EXPECT_EQ(machine.PreviousState(), boot.get());
    const auto lines = log->Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[com.brindlecove.hub]info [1] Active state: BootState");
    EXPECT_EQ(lines[1], "[com.brindlecove.hub]info [2] Active state: GameState");
    EXPECT_EQ(log->Entries()[0].type, platform::LogType::Log);
}

TEST_F(LiteStateMachineTest, AnAbsentArgumentIsPassedThrough) {
    machine.TransitTo<GameState>(std::shared_ptr<GameArgs>());
    EXPECT_EQ(journal.back(), "activate GameState with none");
}

TEST_F(LiteStateMachineTest, TransitionsRequestedFromInsideActivationAreReentrant) {
    boot->onActivate = [this] {
        boot->onActivate = nullptr;
        machine.TransitTo<BootState>();
    };
    machine.TransitTo<BootState>();
    EXPECT_EQ(journal, (Journal{"changed, active is new", "activate BootState, active is me",
                                "dispose BootState", "changed, active is new",
                                "activate BootState, active is me"}));
    EXPECT_EQ(machine.ActiveState(), boot.get());
    EXPECT_EQ(machine.PreviousState(), boot.get());
}

TEST_F(LiteStateMachineTest, UnknownStateFailsAndChangesNothing) {
    machine.TransitTo<BootState>();
    journal.clear();
    LiteStateMachine other;
    try {
        other.TransitTo<BootState>();
        FAIL() << "expected a failure";
    } catch (const platform::ArgumentNullException& error) {
        EXPECT_EQ(error.Message(), "Unknown state type: BootState");
        EXPECT_EQ(error.ParamName(), "TState");
    }
    EXPECT_EQ(other.ActiveState(), nullptr);
    EXPECT_TRUE(journal.empty());
}

TEST_F(LiteStateMachineTest, SecondRegistrationOfAClassFails) {
    try {
        machine.AddState(std::make_shared<BootState>(journal));
        FAIL() << "expected a failure";
    } catch (const platform::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "FSM contains BootState state");
        EXPECT_EQ(error.ParamName(), "state");
    }
    EXPECT_EQ(machine.Count(), 2);
    EXPECT_EQ(&machine[typeid(BootState)], boot.get());
    EXPECT_THROW(machine[typeid(LeftState)], platform::KeyNotFoundException);
}

TEST_F(LiteStateMachineTest, StatesAreKeyedByTheirOwnClassNotABase) {
    auto left = std::make_shared<LeftState>(journal);
    auto right = std::make_shared<RightState>(journal);
    machine.AddState(std::static_pointer_cast<SharedBase>(left)).AddState(right);
    machine.TransitTo<RightState>();
    EXPECT_EQ(machine.ActiveState(), right.get());
    EXPECT_THROW(machine.TransitTo<SharedBase>(), platform::ArgumentNullException);
}

TEST_F(LiteStateMachineTest, AFailingDisposeEndsTheTransitionThere) {
    machine.TransitTo<BootState>();
    boot->throwOnDispose = true;
    EXPECT_THROW(machine.TransitTo<GameState>(std::make_shared<GameArgs>()),
                 platform::InvalidOperationException);
    EXPECT_EQ(machine.PreviousState(), boot.get());
    EXPECT_EQ(machine.ActiveState(), boot.get());
    EXPECT_EQ(journal.back(), "dispose BootState");
}

TEST_F(LiteStateMachineTest, AFailingActivationReachesTheCallerAfterTheSwitch) {
    game->throwOnActivate = true;
    EXPECT_THROW(machine.TransitTo<GameState>(std::make_shared<GameArgs>()),
                 platform::InvalidOperationException);
    EXPECT_EQ(machine.ActiveState(), game.get());
}

TEST_F(LiteStateMachineTest, ChangeStateToNoneDisposesAndLogsNullOrEmpty) {
    machine.EnableLogger().TransitTo<BootState>();
    machine.ChangeState(nullptr);
    EXPECT_EQ(machine.ActiveState(), nullptr);
    EXPECT_EQ(journal.back(), "changed, active is new");
    EXPECT_TRUE(log->Contains("[2] Active state: Null_Or_Empty"));
}

TEST_F(LiteStateMachineTest, StopMachineDisposesOnceAndTheNextSwitchStartsFromNone) {
    machine.StopMachine();
    EXPECT_TRUE(journal.empty());

    machine.TransitTo<BootState>();
    machine.StopMachine();
    EXPECT_EQ(machine.ActiveState(), nullptr);
    EXPECT_EQ(machine.PreviousState(), nullptr);
    machine.TransitTo<GameState>(std::make_shared<GameArgs>());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "dispose BootState"), 1);
    EXPECT_EQ(machine.PreviousState(), nullptr);
}

TEST_F(LiteStateMachineTest, UpdateReachesOnlyTheActiveState) {
    machine.Update();
    EXPECT_TRUE(journal.empty());
    machine.TransitTo<BootState>();
    machine.Update();
    EXPECT_EQ(journal.back(), "update BootState");
}

TEST_F(LiteStateMachineTest, RemovingTheActiveClassKeepsItActiveButUnreachable) {
    machine.TransitTo<BootState>();
    machine.RemoveState(boot);
    EXPECT_EQ(machine.ActiveState(), boot.get());
    EXPECT_THROW(machine.TransitTo<BootState>(), platform::ArgumentNullException);
}

TEST_F(LiteStateMachineTest, ARemovedActiveStateLivesUntilTheMachineLeavesIt) {
    for (const bool stop : {false, true}) {
        journal.clear();
        auto state = std::make_shared<BootState>(journal);
        std::weak_ptr<BootState> watched = state;
        LiteStateMachine lite;
        lite.AddState(state).AddState(game);
        lite.TransitTo<BootState>();
        lite.RemoveState(state);
        state.reset();
        ASSERT_FALSE(watched.expired());

        lite.Update();
        if (stop)
            lite.StopMachine();
        else
            lite.TransitTo<GameState>(std::shared_ptr<GameArgs>());
        EXPECT_EQ(journal[1], "update BootState");
        EXPECT_EQ(journal[2], "dispose BootState");
        EXPECT_TRUE(watched.expired()) << "released once left (stop " << stop << ")";
        if (!stop) {
            EXPECT_EQ(lite.PreviousState(), nullptr) << "a gone state is not named";
        }
    }
}

// States written on the tree machine's bases, whose activation is private.
class Splash final : public framework::QuiteState {
public:
    framework::IStateMachine* startedBy = nullptr;

private:
    void OnStateActivated() override { startedBy = stateMachine; }
};

class Level final : public framework::DeadState<int> {
public:
    int started = 0;

private:
    void OnStateActivated() override { started = inputData; }
};

TEST(LiteStateMachineBasesTest, StatesOnTheTreeBasesCanBeEntered) {
    LiteStateMachine lite;
    auto splash = std::make_shared<Splash>();
    auto level = std::make_shared<Level>();
    lite.AddState(splash).AddState(level);

    lite.TransitTo<Splash>();
    EXPECT_EQ(splash->startedBy, &lite);
    lite.TransitTo<Level>(7);
    EXPECT_EQ(level->started, 7);
    EXPECT_EQ(lite.ActiveState(), level.get());
}

TEST_F(LiteStateMachineTest, TheCounterIsSharedAndMovesOnlyWhileLogging) {
    LiteStateMachine second;
    Journal otherJournal;
    second.AddState(std::make_shared<BootState>(otherJournal));

    second.TransitTo<BootState>();
    EXPECT_EQ(BaseState::stateCounter, 0);

    machine.EnableLogger().TransitTo<BootState>();
    second.EnableLogger().TransitTo<BootState>();
    machine.TransitTo<BootState>();
    EXPECT_EQ(log->Lines(), (std::vector<std::string>{
                                "[com.brindlecove.hub]info [1] Active state: BootState",
                                "[com.brindlecove.hub]info [2] Active state: BootState",
                                "[com.brindlecove.hub]info [3] Active state: BootState"}));
}

}  // namespace
