#include "platform/scene/ComponentLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "tests/support/SceneScope.h"

using namespace platform;

namespace componentlooptest {

using Log = std::vector<std::string>;

class Still : public Component {
protected:
    void Awake() override {}
};

class StartsOnly : public Component {
public:
    explicit StartsOnly(Log& log) : log_(log) {}

protected:
    void Start() override { log_.push_back(Name() + ".Start"); }

private:
    Log& log_;
};

// Overrides that the loop cannot name: protected, and one class further down.
class Ticking : public Component {
public:
    explicit Ticking(Log& log) : log_(log) {}

protected:
    void Update() override { log_.push_back(Name() + ".Update"); }

    Log& log_;
};
class TickingLeaf final : public Ticking {
public:
    using Ticking::Ticking;

private:
    void LateUpdate() override { log_.push_back(Name() + ".LateUpdate"); }
};

// Switches another component off, or adds one, from its Update.
class Meddler : public Component {
public:
    Meddler(Log& log, Component* victim) : log_(log), victim_(victim) {}

protected:
    void Update() override {
        log_.push_back(Name() + ".Update");
        if (victim_) victim_->SetEnabled(false);
        victim_ = nullptr;
        if (!added_) {
            added_ = true;
            SceneObject::Create("Newcomer").AddComponent<Ticking>(log_);
        }
    }

private:
    Log& log_;
    Component* victim_;
    bool added_ = false;
};

class ComponentLoopTest : public ::testing::Test {
protected:
    Log log;
    testsupport::SceneScope scope;
};

TEST_F(ComponentLoopTest, TheLoopSeesWhichFrameHooksAClassOverrides) {
    EXPECT_EQ(ComponentLoop::HooksOf<Still>(), 0);
    EXPECT_EQ(ComponentLoop::HooksOf<StartsOnly>(), ComponentLoop::Start);
    EXPECT_EQ(ComponentLoop::HooksOf<Ticking>(), ComponentLoop::Update);
    EXPECT_EQ(ComponentLoop::HooksOf<TickingLeaf>(), ComponentLoop::Update | ComponentLoop::LateUpdate);
}

TEST_F(ComponentLoopTest, OnlyComponentsWithFrameWorkAreHeldAndAStartOnlyOneLeavesOnceStarted) {
    auto& still = SceneObject::Create("Still");
    for (int i = 0; i < 10; ++i) still.AddComponent<Still>();
    EXPECT_EQ(ComponentLoop::RegisteredCount(), 0u);

    auto& starter = SceneObject::Create("Starter");
    starter.AddComponent<StartsOnly>(log);
    SceneObject::Create("Leaf").AddComponent<TickingLeaf>(log);
    EXPECT_EQ(ComponentLoop::RegisteredCount(), 2u);

    scope.Step();
    EXPECT_EQ(log, (Log{"Starter.Start", "Leaf.Update", "Leaf.LateUpdate"}));
    EXPECT_EQ(ComponentLoop::RegisteredCount(), 1u);

    log.clear();
    starter.SetActive(false);
    starter.SetActive(true);
    scope.Step();
    EXPECT_EQ(log, (Log{"Leaf.Update", "Leaf.LateUpdate"})) << "Start runs once";
    EXPECT_EQ(ComponentLoop::RegisteredCount(), 1u);
}

TEST_F(ComponentLoopTest, ComponentsSwitchedOffOrAddedDuringAFrameAreHandledInOrder) {
    auto& first = SceneObject::Create("First");
    auto& victimObject = SceneObject::Create("Victim");
    auto& victim = victimObject.AddComponent<Ticking>(log);
    first.AddComponent<Meddler>(log, &victim);
    auto& last = SceneObject::Create("Last").AddComponent<Ticking>(log);

    // The meddler was added after the victim, so the victim runs first.
    scope.Step();
    EXPECT_EQ(log, (Log{"Victim.Update", "First.Update", "Last.Update"}));

    log.clear();
    victim.SetEnabled(true);
    SceneObject::Destroy(last);
    scope.Step();
    EXPECT_EQ(log, (Log{"First.Update", "Last.Update", "Newcomer.Update", "Victim.Update"}))
        << "the victim went to the end when it came back; the newcomer ran from its second frame";

    log.clear();
    scope.Step();
    EXPECT_EQ(log, (Log{"First.Update", "Newcomer.Update", "Victim.Update"}));
    EXPECT_EQ(ComponentLoop::RegisteredCount(), 3u);
}

}  // namespace componentlooptest
