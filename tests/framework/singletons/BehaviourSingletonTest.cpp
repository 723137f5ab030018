#include <gtest/gtest.h>

#include "framework/singletons/BehaviourSingleton.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/SceneScope.h"

namespace {

using platform::Handle;
using platform::SceneObject;

class AudioHub : public framework::BehaviourSingleton<AudioHub> {
public:
    static inline int initializing = 0;
    static inline int created = 0;
    static inline int cleared = 0;

    void ClearSingleton() override { ++cleared; }

protected:
    void OnInitializing() override { ++initializing; }
    void OnBehaviourSingletonCreated() override { ++created; }
};

class BehaviourSingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioHub::initializing = 0;
        AudioHub::created = 0;
        AudioHub::cleared = 0;
    }

    testsupport::SceneScope scope;
};

TEST_F(BehaviourSingletonTest, InstanceCreatesAnObjectNamedAfterTheClassOnce) {
    AudioHub& hub = AudioHub::Instance();
    EXPECT_EQ(hub.Object().Name(), "AudioHub");
    EXPECT_EQ(hub.Object().Parent(), nullptr);
    EXPECT_TRUE(hub.IsInitialized());
    EXPECT_EQ(&AudioHub::Instance(), &hub);
    EXPECT_EQ(AudioHub::initializing, 1);
    EXPECT_EQ(AudioHub::created, 1);
}

TEST_F(BehaviourSingletonTest, TheFirstPlacedComponentRegistersAndLaterOnesRemoveTheirObject) {
    auto& first = SceneObject::Create("Placed").AddComponent<AudioHub>();
    EXPECT_TRUE(first.IsInitialized());
    Handle<SceneObject> second(SceneObject::Create("Second"));
    auto& duplicate = second->AddComponent<AudioHub>();
    EXPECT_FALSE(duplicate.IsInitialized());
    EXPECT_TRUE(second);
    scope.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(&AudioHub::Instance(), &first);
    EXPECT_EQ(AudioHub::initializing, 1);
    EXPECT_EQ(AudioHub::created, 0);
}

TEST_F(BehaviourSingletonTest, AfterDestroyInstanceTheComponentIsFoundAgainAsItIs) {
    AudioHub& hub = AudioHub::Instance();
    AudioHub::DestroyInstance();
    EXPECT_EQ(AudioHub::cleared, 1);
    EXPECT_TRUE(hub.IsAlive());
    EXPECT_EQ(&AudioHub::Instance(), &hub);
    EXPECT_EQ(AudioHub::initializing, 1);
    EXPECT_EQ(AudioHub::created, 1);
}

TEST_F(BehaviourSingletonTest, ADestroyedInstanceCountsAsNone) {
    Handle<AudioHub> first(AudioHub::Instance());
    SceneObject::Destroy(first->Object());
    scope.Step();
    EXPECT_FALSE(first);
    AudioHub& second = AudioHub::Instance();
    EXPECT_TRUE(second.IsAlive());
    EXPECT_EQ(AudioHub::initializing, 2);
    EXPECT_EQ(AudioHub::created, 2);
}

TEST_F(BehaviourSingletonTest, AnInactiveComponentIsNotFound) {
    SceneObject& hidden = SceneObject::Create("Hidden");
    hidden.SetActive(false);
    auto& asleep = hidden.AddComponent<AudioHub>();
    EXPECT_NE(&AudioHub::Instance(), &asleep);
    EXPECT_EQ(AudioHub::created, 1);
}

}  // namespace
