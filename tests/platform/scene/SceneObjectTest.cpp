#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/ComponentLoop.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

using namespace platform;

namespace sceneobjecttest {

using Log = std::vector<std::string>;

class Recorder : public Component {
public:
    Recorder(Log& log, std::string tag) : log_(log), tag_(std::move(tag)) {}

    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnTransformParentChanged() override { Write("ParentChanged"); }
    void OnTransformChildrenChanged() override { Write("ChildrenChanged"); }

private:
    void Write(const char* hook) { log_.push_back(tag_ + hook); }

    Log& log_;
    std::string tag_;
};

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

class Base : public Component {};
class Derived : public Base, public IGreeter {
public:
    std::string Greet() const override { return "hi"; }
};
class Other : public Component {};

class Throwing : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

// Closes its own object from a handler and goes on using it.
class SelfDestroying : public Component {
public:
    explicit SelfDestroying(Log& log) : log_(log) {}
    void Update() override {
        SceneObject::Destroy(Object());
        log_.push_back(Name() + (Object().IsAlive() ? " still alive" : " gone"));
        GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
        log_.push_back(ToString());
    }

private:
    Log& log_;
};

class SceneObjectTest : public ::testing::Test {
protected:
    Log log;  // outlives the scope: its teardown still runs hooks
    testsupport::SceneScope scope;
};

TEST_F(SceneObjectTest, HooksRunInTheEngineOrder) {
    auto& object = SceneObject::Create("Player");
    object.AddComponent<Recorder>(log, "");
    EXPECT_EQ(log, (Log{"Awake", "OnEnable"}));

    scope.Step();
    EXPECT_EQ(log, (Log{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));

    log.clear();
    scope.Step();
    EXPECT_EQ(log, (Log{"Update", "LateUpdate"}));

    log.clear();
    object.SetActive(false);
    scope.Step();
    object.SetActive(true);
    EXPECT_EQ(log, (Log{"OnDisable", "OnEnable"}));

    log.clear();
    SceneObject::Destroy(object);
    EXPECT_TRUE(object.IsAlive());
    scope.Step();
    EXPECT_EQ(log, (Log{"Update", "LateUpdate", "OnDisable", "OnDestroy"}));
}

TEST_F(SceneObjectTest, InactiveObjectsWakeTheirComponentsWhenFirstActivated) {
    auto& parent = SceneObject::Create("Parent");
    parent.SetActive(false);
    auto& child = SceneObject::Create("Child", &parent.GetTransform());
    child.AddComponent<Recorder>(log, "");
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    scope.Step();
    EXPECT_TRUE(log.empty());

    parent.SetActive(true);
    EXPECT_TRUE(child.ActiveInHierarchy());
    scope.Step();
    EXPECT_EQ(log, (Log{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));
}

TEST_F(SceneObjectTest, DisabledComponentWakesButStartsOnlyOnceEnabled) {
    auto& object = SceneObject::Create();
    auto& recorder = object.AddComponent<Recorder>(log, "");
    recorder.SetEnabled(false);
    scope.Step(2);
    EXPECT_EQ(log, (Log{"Awake", "OnEnable", "OnDisable"}));
    EXPECT_FALSE(recorder.IsActiveAndEnabled());

    log.clear();
    recorder.SetEnabled(true);
    scope.Step();
    EXPECT_EQ(log, (Log{"OnEnable", "Start", "Update", "LateUpdate"}));
}

TEST_F(SceneObjectTest, AFailingUpdateIsLoggedAndTheOthersStillRun) {
    testsupport::ScopedLogCapture capture;
    SceneObject::Create("Bad").AddComponent<Throwing>();
    SceneObject::Create("Good").AddComponent<Recorder>(log, "");
    scope.Step();
    EXPECT_TRUE(capture->Contains("runtime_error: boom"));
    EXPECT_EQ(capture->Entries().front().type, LogType::Exception);
    EXPECT_NE(std::find(log.begin(), log.end(), "Update"), log.end());
}

TEST_F(SceneObjectTest, DestroyingItsOwnObjectLetsTheHandlerFinish) {
    auto& object = SceneObject::Create("Window");
    auto& child = SceneObject::Create("Child", &object.GetTransform());
    child.AddComponent<Recorder>(log, "child.");
    auto& self = object.AddComponent<SelfDestroying>(log);
    Handle<SceneObject> handle(object);
    Handle<SelfDestroying> component(self);
    log.clear();

    scope.Step();
    EXPECT_EQ(log,
              (Log{"child.Start", "child.Update", "Window still alive", "Window (SelfDestroying)",
                   "child.LateUpdate", "child.OnDisable", "child.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    EXPECT_TRUE(SceneManager::ActiveScene().GetRootObjects().empty());
}

TEST_F(SceneObjectTest, DestroyImmediateRunsTheHooksAtOnce) {
    auto& object = SceneObject::Create("Panel");
    object.AddComponent<Recorder>(log, "");
    Handle<SceneObject> handle(object);
    SceneObject::DestroyImmediate(object);
    EXPECT_EQ(log, (Log{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(ComponentLoop::RegisteredCount(), 0u);
}

TEST_F(SceneObjectTest, NeverActivatedComponentsGetNoDestroyHook) {
    auto& object = SceneObject::Create("Hidden");
    object.SetActive(false);
    object.AddComponent<Recorder>(log, "");
    SceneObject::DestroyImmediate(object);
    EXPECT_TRUE(log.empty());
}

TEST_F(SceneObjectTest, DestroyingAComponentRemovesItAtTheEndOfTheFrame) {
    auto& object = SceneObject::Create();
    auto& recorder = object.AddComponent<Recorder>(log, "");
    SceneObject::Destroy(recorder);
    EXPECT_EQ(object.GetComponent<Recorder>(), &recorder);
    scope.Step();
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(object.IsAlive());
    EXPECT_EQ(log.back(), "OnDestroy");
}

TEST_F(SceneObjectTest, TheTransformCannotBeDestroyedAlone) {
    testsupport::ScopedLogCapture capture;
    auto& object = SceneObject::Create();
    SceneObject::DestroyImmediate(object.GetTransform());
    EXPECT_TRUE(object.GetTransform().IsAlive());
    EXPECT_TRUE(capture->Contains("Destroying the transform component is not permitted"));
}

TEST_F(SceneObjectTest, LookupsMatchDerivedClassesAndInterfaces) {
    auto& root = SceneObject::Create("Root");
    auto& middle = SceneObject::Create("Middle", &root.GetTransform());
    auto& leaf = SceneObject::Create("Leaf", &middle.GetTransform());
    auto& derived = leaf.AddComponent<Derived>();
    auto& other = root.AddComponent<Other>();

    EXPECT_EQ(leaf.GetComponent<Base>(), &derived);
    EXPECT_EQ(leaf.GetComponent<IGreeter>()->Greet(), "hi");
    EXPECT_EQ(leaf.GetComponent<Other>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<IGreeter>(), &derived);
    EXPECT_EQ(leaf.GetComponentInParent<Other>(), &other);
    EXPECT_EQ(derived.GetComponentInParent<Other>(), &other);
    EXPECT_EQ(root.GetComponentsInChildren<Transform>().size(), 3u);

    middle.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Base>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Base>(true), &derived);
    EXPECT_EQ(root.GetComponentsInChildren<Transform>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Transform>(true).size(), 3u);
    EXPECT_EQ(leaf.GetComponentInParent<Other>(), &other);
}

TEST_F(SceneObjectTest, TextFormsNameTheObjectAndTheKind) {
    auto& object = SceneObject::Create("BootHubWindow");
    auto& derived = object.AddComponent<Derived>();
    EXPECT_EQ(object.ToString(), "BootHubWindow (SceneObject)");
    EXPECT_EQ(derived.ToString(), "BootHubWindow (Derived)");
    EXPECT_EQ(object.GetTransform().ToString(), "BootHubWindow (Transform)");
}

TEST_F(SceneObjectTest, DefaultNameIsConfigurable) {
    EXPECT_EQ(SceneObject::Create().Name(), SceneObject::DefaultName());
    const std::string previous = SceneObject::DefaultName();
    SceneObject::SetDefaultName("Empty SceneObject");
    EXPECT_EQ(SceneObject::Create().Name(), "Empty SceneObject");
    SceneObject::SetDefaultName(previous);
}

std::vector<std::string> ChildNames(const SceneObject& parent) {
    std::vector<std::string> names;
    for (const SceneObject* child : parent.Children()) names.push_back(child->Name());
    return names;
}

TEST_F(SceneObjectTest, SiblingOrderOperations) {
    struct Case {
        const char* name;
        std::function<void(Transform&)> move;  // applied to "B"
        std::vector<std::string> expected;
        int expectedIndex;
    };
    const std::vector<Case> cases = {
        {"last", [](Transform& t) { t.SetAsLastSibling(); }, {"A", "C", "D", "B"}, 3},
        {"first", [](Transform& t) { t.SetAsFirstSibling(); }, {"B", "A", "C", "D"}, 0},
        {"index 2", [](Transform& t) { t.SetSiblingIndex(2); }, {"A", "C", "B", "D"}, 2},
        {"clamped high", [](Transform& t) { t.SetSiblingIndex(99); }, {"A", "C", "D", "B"}, 3},
        {"clamped low", [](Transform& t) { t.SetSiblingIndex(-5); }, {"B", "A", "C", "D"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& parent = SceneObject::Create("Parent");
        for (const char* n : {"A", "B", "C", "D"}) SceneObject::Create(n, &parent.GetTransform());
        Transform& b = *parent.GetTransform().Find("B");
        EXPECT_EQ(b.GetSiblingIndex(), 1);
        c.move(b);
        EXPECT_EQ(ChildNames(parent), c.expected);
        EXPECT_EQ(b.GetSiblingIndex(), c.expectedIndex);
        SceneObject::DestroyImmediate(parent);
    }
}

TEST_F(SceneObjectTest, RootObjectsHaveSiblingOrderInTheirScene) {
    auto& a = SceneObject::Create("A");
    auto& b = SceneObject::Create("B");
    b.GetTransform().SetAsFirstSibling();
    const auto roots = SceneManager::ActiveScene().GetRootObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0], &b);
    EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 1);
}

TEST_F(SceneObjectTest, ReparentingSendsMessagesAndFollowsTheNewParentsState) {
    auto& first = SceneObject::Create("First");
    auto& second = SceneObject::Create("Second");
    second.SetActive(false);
    auto& item = SceneObject::Create("Item", &first.GetTransform());
    first.AddComponent<Recorder>(log, "first.");
    item.AddComponent<Recorder>(log, "item.");
    log.clear();

    item.GetTransform().SetParent(&second.GetTransform());
    EXPECT_EQ(log, (Log{"item.OnDisable", "first.ChildrenChanged"}));
    EXPECT_EQ(item.Parent(), &second);
    EXPECT_FALSE(item.ActiveInHierarchy());

    log.clear();
    item.GetTransform().SetParent(&first.GetTransform());
    EXPECT_EQ(log, (Log{"item.OnEnable", "item.ParentChanged", "first.ChildrenChanged"}));
}

TEST_F(SceneObjectTest, ActivatingAChildTellsItsParent) {
    auto& parent = SceneObject::Create("Parent");
    auto& child = SceneObject::Create("Child", &parent.GetTransform());
    parent.AddComponent<Recorder>(log, "");
    log.clear();
    child.SetActive(false);
    child.SetActive(true);
    EXPECT_EQ(log, (Log{"ChildrenChanged", "ChildrenChanged"}));
}

TEST_F(SceneObjectTest, ParentingUnderItselfOrADescendantIsRefused) {
    auto& parent = SceneObject::Create("Parent");
    auto& child = SceneObject::Create("Child", &parent.GetTransform());
    EXPECT_THROW(parent.GetTransform().SetParent(&child.GetTransform()), ArgumentException);
    EXPECT_THROW(parent.GetTransform().SetParent(&parent.GetTransform()), ArgumentException);
    EXPECT_EQ(child.Parent(), &parent);
}

TEST_F(SceneObjectTest, UsingADestroyedObjectIsAnError) {
    auto& object = SceneObject::Create();
    auto keep = object.shared_from_this();
    SceneObject::DestroyImmediate(object);
    EXPECT_THROW(object.AddComponent<Other>(), InvalidOperationException);
    EXPECT_THROW(SceneObject::Create("Child", &object.GetTransform()), InvalidOperationException);
}

TEST_F(SceneObjectTest, StepsAreReinstalledAfterTheEngineLoopIsReset) {
    auto& object = SceneObject::Create();
    object.AddComponent<Recorder>(log, "");
    Engine::Instance().Reset();
    EXPECT_FALSE(
        Engine::Instance().Loop().HasStep(FramePhase::Update, ComponentLoop::UpdateStepName));
    SceneObject::Create("Later");
    EXPECT_TRUE(
        Engine::Instance().Loop().HasStep(FramePhase::Update, ComponentLoop::UpdateStepName));
    EXPECT_TRUE(Engine::Instance().Loop().HasStep(FramePhase::PreLateUpdate,
                                                  ComponentLoop::LateUpdateStepName));
    log.clear();
    scope.Step();
    EXPECT_EQ(log, (Log{"Start", "Update", "LateUpdate"}));
}

TEST_F(SceneObjectTest, AddingARectTransformReplacesThePlainOneKeepingThePlacement) {
    auto& object = SceneObject::Create("Panel");
    object.GetTransform().SetLocalPosition({10.0f, 20.0f, 3.0f});
    object.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    auto& rect = object.AddComponent<RectTransform>();
    EXPECT_EQ(&object.GetTransform(), &rect);
    EXPECT_EQ(object.GetRectTransform(), &rect);
    EXPECT_EQ(rect.LocalPosition(), Vector3(10.0f, 20.0f, 3.0f));
    EXPECT_EQ(rect.LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(&object.AddComponent<RectTransform>(), &rect);
}

TEST_F(SceneObjectTest, FindLooksAtActiveObjectsOfTheLoadedScenes) {
    auto& root = SceneObject::Create("Root");
    auto& deep = SceneObject::Create(
        "Deep", &SceneObject::Create("Mid", &root.GetTransform()).GetTransform());
    deep.AddComponent<Other>();
    EXPECT_EQ(SceneObject::Find("Deep"), &deep);
    EXPECT_EQ(root.GetTransform().Find("Mid/Deep"), &deep.GetTransform());
    EXPECT_EQ(root.GetTransform().Find("Mid/Nope"), nullptr);
    EXPECT_NE(SceneObject::FindObjectOfType<Other>(), nullptr);
    deep.SetActive(false);
    EXPECT_EQ(SceneObject::Find("Deep"), nullptr);
    EXPECT_EQ(SceneObject::FindObjectOfType<Other>(), nullptr);
    EXPECT_NE(SceneObject::FindObjectOfType<Other>(true), nullptr);
}

TEST_F(SceneObjectTest, HandlesToInterfacesFollowTheirComponent) {
    auto& object = SceneObject::Create();
    Handle<IGreeter> greeter(static_cast<IGreeter*>(&object.AddComponent<Derived>()));
    ASSERT_TRUE(greeter);
    EXPECT_EQ(greeter->Greet(), "hi");
    SceneObject::DestroyImmediate(object);
    EXPECT_FALSE(greeter);
}

}  // namespace sceneobjecttest
