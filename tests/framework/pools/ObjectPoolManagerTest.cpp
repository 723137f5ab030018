#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/pools/ObjectPoolComponentManager.h"
#include "framework/pools/ObjectPoolComponentSeparateManager.h"
#include "framework/pools/ObjectPoolInstaller.h"
#include "framework/pools/ObjectPoolKeyEditorSeparateManager.h"
#include "framework/pools/ObjectPoolKeyManager.h"
#include "framework/pools/ObjectPoolProfiler.h"
#include "framework/pools/ObjectPoolTypeEditorSeparateManager.h"
#include "framework/pools/ObjectPoolTypeManager.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/RectTransform.h"
#include "tests/framework/pools/FakeSceneObjectFactory.h"
#include "tests/framework/pools/PoolFixtures.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using namespace poolfixtures;
using framework::IComponentObjectPoolManager;
using framework::IObjectPoolManager;
using framework::ObjectPoolInstaller;

constexpr const char* CapacityWarning =
    "Pool capacity exceeded. Use an increased size of the original container";

class ObjectPoolManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        poolRoot = &SceneObject::Create("Pools").GetTransform();
        parent = &SceneObject::Create("Parent").GetTransform();
        parent->SetPosition({0, 10, 0});
        parent->SetRotation(Quaternion::Euler(0, 0, 90));
    }

    std::shared_ptr<IObjectPoolManager> Key(int capacity = 8) {
        return ObjectPoolInstaller::Key(factory, poolRoot, capacity);
    }
    std::shared_ptr<IObjectPoolManager> Type(int capacity = 8) {
        return ObjectPoolInstaller::Type(factory, poolRoot, capacity);
    }
    std::shared_ptr<IComponentObjectPoolManager> Components(int capacity = 8) {
        return ObjectPoolInstaller::Component(factory, poolRoot, capacity);
    }
    Transform& PlainRoot() const { return poolRoot->GetChild(0); }
    Transform& UiRoot() const { return poolRoot->GetChild(1); }
    Tracked& Bullet(std::optional<std::string> key = "bullet", bool ui = false) {
        return MakeTemplate<Tracked>("Bullet", &steps, key, ui);
    }

    testsupport::SceneScope scope;
    std::shared_ptr<FakeSceneObjectFactory> factory = std::make_shared<FakeSceneObjectFactory>();
    Transform* poolRoot = nullptr;
    Transform* parent = nullptr;
    StepLog steps;
};

TEST_F(ObjectPoolManagerTest, KeyAndTypeManagersMakeAPlainAndAUiRootUnderThePoolRoot) {
    for (const auto& make :
         {std::function([this] { return Key(); }), std::function([this] { return Type(); })}) {
        factory->empties.clear();
        const std::size_t before = poolRoot->ChildCount();
        auto manager = make();
        ASSERT_EQ(factory->empties.size(), 2u);
        EXPECT_EQ(factory->empties[0].parent, poolRoot);
        EXPECT_TRUE(factory->empties[0].components.empty());
        EXPECT_EQ(factory->empties[1].parent, poolRoot);
        EXPECT_EQ(factory->empties[1].components, (std::vector<std::string>{"RectTransform", "Canvas", "CanvasScaler"}));
        ASSERT_EQ(poolRoot->ChildCount(), before + 2);
        EXPECT_EQ(poolRoot->GetChild(before).Object().Name(), "Empty SceneObject");
        EXPECT_NE(poolRoot->GetChild(before + 1).Object().GetRectTransform(), nullptr);
    }
    factory->empties.clear();
    auto components = Components();
    EXPECT_TRUE(factory->empties.empty());
    // Outside the editor no profiler is attached.
    EXPECT_EQ(poolRoot->GetComponent<framework::ObjectPoolProfiler>(), nullptr);
}

struct PrepareCase {
    const char* name;
    int count;
    bool force;
    int idleAfter;
};

const std::vector<PrepareCase> prepareCases{
    {"up to five", 5, false, 5},
    {"five more", 5, true, 7},
    {"zero only finds the pool", 0, false, 2},
    {"fewer than idle adds none", 1, false, 2},
};

TEST_F(ObjectPoolManagerTest, PrepareAddsUpToCountOrCountMoreWhenForced) {
    for (const auto& c : prepareCases) {
        SCOPED_TRACE(c.name);
        auto keyed = Key();
        Tracked& bullet = Bullet();
        keyed->Prepare(&bullet, 2, false);
        EXPECT_EQ(keyed->Prepare(&bullet, c.count, c.force).Count(), c.idleAfter);

        auto byObject = Components();
        Marker& marker = MakeTemplate<Marker>("Marker");
        byObject->Prepare(&marker, 2, false);
        EXPECT_EQ(byObject->Prepare(&marker, c.count, c.force).Count(), c.idleAfter);
    }
}

TEST_F(ObjectPoolManagerTest, PreparedClonesAreParkedUnderTheirRoot) {
    auto manager = Key();
    Tracked& bullet = Bullet();
    Tracked& panel = MakeTemplate<Tracked>("Panel", &steps, std::string("panel"), true);
    manager->Prepare(&bullet, 2, false);
    EXPECT_EQ(steps, (StepLog{"SetActive(false)", "SetParent", "OnRelease", "SetActive(false)",
                              "SetParent", "OnRelease"}));
    manager->Prepare(&panel, 1, false);
    ASSERT_EQ(PlainRoot().ChildCount(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(PlainRoot().GetChild(i).Object().Name(), "Bullet(Clone)");
        EXPECT_FALSE(PlainRoot().GetChild(i).Object().ActiveSelf());
    }
    ASSERT_EQ(UiRoot().ChildCount(), 1u);
    EXPECT_EQ(UiRoot().GetChild(0).Object().Name(), "Panel(Clone)");

    auto typed = Type();
    typed->Prepare(&panel, 1, false);
    EXPECT_EQ(poolRoot->GetChild(3).ChildCount(), 1u);
}

TEST_F(ObjectPoolManagerTest, OnlyTheKeyManagerParksAFreshCloneBeforeItsFirstUse) {
    const StepLog use{"SetPositionAndRotation", "SetParent", "SetActive(true)", "OnUse"};
    StepLog parkedThenUsed{"SetActive(false)", "SetParent", "OnRelease"};
    parkedThenUsed.insert(parkedThenUsed.end(), use.begin(), use.end());
    Tracked& bullet = Bullet();

    auto keyed = Key();
    keyed->Prepare(&bullet, 0, false);
    keyed->Get(&bullet);
    EXPECT_EQ(steps, parkedThenUsed);

    steps.clear();
    auto typed = Type();
    typed->Prepare(&bullet, 0, false);
    typed->Get(&bullet);
    EXPECT_EQ(steps, use);
}

TEST_F(ObjectPoolManagerTest, GetsPlaceTheCloneAsThePoolKindDoes) {
    Tracked& bullet = Bullet();
    Marker& marker = MakeTemplate<Marker>("Marker");
    auto keyed = Key();
    auto byObject = Components();
    poolRoot->SetPosition({5, 0, 0});
    keyed->Prepare(&bullet, 1, false);
    byObject->Prepare(&marker, 1, false);

    // A parked pooled object takes the zero values under its root, then keeps that world placement.
    Tracked& shot = keyed->Get(&bullet);
    EXPECT_EQ(shot.GetTransform().Position(), Vector3(5, 0, 0));
    EXPECT_EQ(shot.GetTransform().Parent(), nullptr);
    Marker* mark = byObject->Get(&marker);
    EXPECT_EQ(mark->GetTransform().Position(), Vector3::Zero());
    EXPECT_EQ(mark->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(mark->Object().ActiveSelf());

    Tracked& local = keyed->Get(&bullet, parent, false);
    Marker* localMark = byObject->Get(&marker, parent, false);
    for (Transform* t : {&local.GetTransform(), &localMark->GetTransform()}) {
        EXPECT_EQ(t->Parent(), parent);
        EXPECT_EQ(t->Position(), parent->Position());
        EXPECT_EQ(t->Rotation(), parent->Rotation());
    }

    Tracked& placed = keyed->Get(&bullet, Vector3(1, 2, 3), Quaternion::Identity());
    EXPECT_EQ(placed.GetTransform().Parent(), nullptr);
    Marker* placedMark = byObject->Get(&marker, Vector3(1, 2, 3), Quaternion::Identity());
    EXPECT_EQ(placedMark->GetTransform().Position(), Vector3(1, 2, 3));
}

TEST_F(ObjectPoolManagerTest, ReleaseReturnsEachCloneToItsTemplatesPool) {
    auto keyed = Key();
    Tracked& bullet = Bullet();
    auto& bullets = keyed->Prepare(&bullet, 0, false);
    Tracked& shot = keyed->Get(&bullet);
    keyed->Release(&shot);
    EXPECT_EQ(bullets.Count(), 1);
    EXPECT_FALSE(shot.Object().ActiveSelf());
    EXPECT_EQ(shot.GetTransform().Parent(), &PlainRoot());
    EXPECT_EQ(&keyed->Get(&bullet), &shot);

    // The component manager files pools by template object, which a clone does not share.
    auto byObject = Components();
    Marker& first = MakeTemplate<Marker>("First");
    Marker& second = MakeTemplate<Marker>("Second");
    auto& firsts = byObject->Prepare(&first, 0, false);
    auto& seconds = byObject->Prepare(&second, 0, false);
    Marker* a = byObject->Get(&first);
    Marker* b = byObject->Get(&second);
    byObject->Release(b);
    byObject->Release(a);
    EXPECT_EQ(firsts.Count(), 1);
    EXPECT_EQ(seconds.Count(), 1);
    EXPECT_EQ(byObject->Get(&first), a);
    EXPECT_EQ(byObject->Get(&second), b);
    EXPECT_EQ(a->Object().Name(), "First(Clone)");
}

TEST_F(ObjectPoolManagerTest, TemplatesWithTheEmptyKeyShareThePoolOfTheFirst) {
    auto manager = Key();
    Spark& spark = MakeTemplate<Spark>("Spark");
    Smoke& smoke = MakeTemplate<Smoke>("Smoke");
    auto& sparks = manager->Prepare(&spark, 1, false);
    EXPECT_EQ(&manager->Prepare(&smoke, 1, false), &sparks);
    EXPECT_EQ(sparks.Count(), 1);
    EXPECT_EQ(RefusalOf([&] { manager->Get(&smoke); }),
              (Refusal{"InvalidCastException", "",
                       "Unable to cast object of type 'Spark' to type 'Smoke'."}));

    // The type manager keeps them apart.
    auto typed = Type();
    typed->Prepare(&spark, 1, false);
    typed->Prepare(&smoke, 1, false);
    EXPECT_EQ(typed->Get(&smoke).Object().Name(), "Smoke(Clone)");
}

TEST_F(ObjectPoolManagerTest, ComponentManagerAnswersNoneForACloneOfAnotherClass) {
    auto manager = Components();
    SceneObject& both = platform::Resources::MakeTemplate([](Transform* p) -> SceneObject& {
        SceneObject& built = SceneObject::Create("Both", p);
        built.AddComponent<Marker>();
        built.AddComponent<Extra>();
        return built;
    });
    manager->Prepare(both.GetComponent<Marker>(), 1, false);
    EXPECT_EQ(manager->Get(both.GetComponent<Extra>()), nullptr);
}

TEST_F(ObjectPoolManagerTest, TheCapacityWarningComesOncePastTheExpectedNumberOfPools) {
    testsupport::ScopedLogCapture capture;
    auto keyed = Key(2);
    std::vector<std::size_t> warnings;
    for (int i = 0; i < 5; ++i) {
        Tracked& t = MakeTemplate<Tracked>("T", &steps, "key" + std::to_string(i), false);
        keyed->Prepare(&t, 0, false);
        keyed->Prepare(&t, 0, false);
        warnings.push_back(capture->CountContaining(CapacityWarning));
    }
    EXPECT_EQ(warnings, (std::vector<std::size_t>{0, 0, 0, 1, 2}));
    const auto entries = capture->Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().type, platform::LogType::Warning);
    EXPECT_EQ(entries.back().text, CapacityWarning);

    capture->Clear();
    auto typed = Type(2);
    typed->Prepare(&MakeTemplate<Tracked>("A"), 0, false);
    typed->Prepare(&MakeTemplate<OtherTracked>("B"), 0, false);
    typed->Prepare(&MakeTemplate<Spark>("C"), 0, false);
    EXPECT_EQ(capture->CountContaining(CapacityWarning), 0u);
    typed->Prepare(&MakeTemplate<Smoke>("D"), 0, false);
    EXPECT_EQ(capture->CountContaining(CapacityWarning), 1u);

    capture->Clear();
    auto byObject = Components(-3);
    byObject->Prepare(&MakeTemplate<Marker>("A"), 0, false);
    EXPECT_EQ(capture->CountContaining(CapacityWarning), 0u);
    byObject->Prepare(&MakeTemplate<Marker>("B"), 0, false);
    EXPECT_EQ(capture->CountContaining(CapacityWarning), 1u);
}

struct RefusalCase {
    const char* name;
    std::function<void()> call;
    Refusal expected;
};

TEST_F(ObjectPoolManagerTest, EachRefusalHasItsKindParameterAndText) {
    auto keyed = Key();
    auto typed = Type();
    auto byObject = Components();
    Tracked& bullet = Bullet();
    Tracked& keyless = MakeTemplate<Tracked>("Shell", &steps, std::nullopt, false);
    Tracked& gone = Bullet();
    Tracked& stray = MakeTemplate<Tracked>("Stray", &steps, std::string("stray"), false);
    Marker& marker = MakeTemplate<Marker>("Marker");
    Marker& loose = SceneObject::Create("Loose").AddComponent<Marker>();
    keyed->Prepare(&bullet, 1, false);
    typed->Prepare(&bullet, 0, false);
    byObject->Prepare(&marker, 0, false);
    Tracked& shot = keyed->Get(&bullet);
    keyed->Release(&shot);
    Marker* mark = byObject->Get(&marker);
    byObject->Release(mark);
    SceneObject::DestroyImmediate(gone.Object());
    Tracked* none = nullptr;
    Marker* noMarker = nullptr;

    const std::vector<RefusalCase> cases{
        {"prepare absent",
         [&] { keyed->Prepare(none, 1, false); },
         {"ArgumentNullException", "template", "Can't execute Prepare with null Tracked"}},
        {"prepare destroyed",
         [&] { typed->Prepare(&gone, 1, false); },
         {"ArgumentNullException", "template", "Can't execute Prepare with null Tracked"}},
        {"prepare absent component",
         [&] { byObject->Prepare(noMarker, 1, false); },
         {"ArgumentNullException", "template", "Can't execute Prepare with null Marker"}},
        {"absent key",
         [&] { keyed->Prepare(&keyless, 1, false); },
         {"ArgumentNullException", "Key",
          "Added Null or Empty key to Pool. Template name \"Shell\""}},
        {"negative count",
         [&] { keyed->Prepare(&bullet, -1, false); },
         {"ArgumentOutOfRangeException", "expectedCountNewElements",
          "Expected count to be prepared can't be negative for Tracked."}},
        {"negative count by object",
         [&] { byObject->Prepare(&marker, -1, true); },
         {"ArgumentOutOfRangeException", "expectedCountNewElements",
          "Expected count to be prepared can't be negative for Marker."}},
        {"get absent",
         [&] { keyed->Get(none); },
         {"ArgumentNullException", "template", "Can't execute Get with null Tracked"}},
        {"get absent component",
         [&] { byObject->Get(noMarker); },
         {"ArgumentNullException", "template", "Can't execute Get with null Marker"}},
        {"get unprepared",
         [&] { keyed->Get(&stray); },
         {"ArgumentException", "", "An unknown object was requested. Use Prepare first"}},
        {"get unprepared by object",
         [&] { byObject->Get(&loose); },
         {"ArgumentException", "", "An unknown object was requested. Use Prepare first"}},
        {"release absent",
         [&] { keyed->Release(none); },
         {"ArgumentNullException", "templateInstance", "Can't execute Release with null Tracked"}},
        {"release absent component",
         [&] { byObject->Release(noMarker); },
         {"ArgumentNullException", "templateInstance", "Can't execute Release with null Marker"}},
        {"release unknown key",
         [&] { keyed->Release(&stray); },
         {"ArgumentException", "",
          "Return unknown template to pool. Use Prepare first. Template=stray"}},
        {"release unknown class",
         [&] { typed->Release(&MakeTemplate<Spark>("Spark")); },
         {"ArgumentException", "",
          "Return unknown template to pool. Use Prepare first. Template=Spark"}},
        {"release unknown object",
         [&] { byObject->Release(&loose); },
         {"ArgumentException", "",
          "Return unknown template to pool. Use Prepare first. TemplateType=poolfixtures.Marker"}},
        {"release a template",
         [&] { byObject->Release(&marker); },
         {"ArgumentException", "",
          "Return unknown template to pool. Use Prepare first. TemplateType=poolfixtures.Marker"}},
        {"release twice",
         [&] { keyed->Release(&shot); },
         {"InvalidOperationException", "", "The element \"Tracked\" is already in the pool!"}},
        {"release twice by object",
         [&] { byObject->Release(mark); },
         {"InvalidOperationException", "", "The element \"Marker\" is already in the pool!"}},
    };
    const std::size_t plainClones = PlainRoot().ChildCount();
    const std::size_t roots = poolRoot->ChildCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RefusalOf(c.call), c.expected);
    }
    EXPECT_EQ(PlainRoot().ChildCount(), plainClones);
    EXPECT_EQ(poolRoot->ChildCount(), roots);
    EXPECT_EQ(keyed->Prepare(&bullet, 0, false).Count(), 1);
    // The type manager does not ask for a key.
    EXPECT_EQ(typed->Prepare(&keyless, 1, false).Count(), 1);
}

TEST_F(ObjectPoolManagerTest, KeySeparateVariantGivesEachKeyARootOfItsOwn) {
    framework::ObjectPoolKeyEditorSeparateManager manager(factory, poolRoot, 4);
    IObjectPoolManager& contract = manager;
    Tracked& a = Bullet("a");
    Tracked& b = Bullet("b");
    Tracked& ui = Bullet("c", true);
    contract.Prepare(&a, 2, false);
    contract.Prepare(&b, 1, false);
    contract.Prepare(&ui, 1, false);
    contract.Prepare(&a, 3, false);
    ASSERT_EQ(PlainRoot().ChildCount(), 2u);
    EXPECT_EQ(PlainRoot().GetChild(0).ChildCount(), 3u);
    EXPECT_EQ(PlainRoot().GetChild(1).ChildCount(), 1u);
    ASSERT_EQ(UiRoot().ChildCount(), 1u);
    EXPECT_NE(UiRoot().GetChild(0).Object().GetRectTransform(), nullptr);
    EXPECT_EQ(UiRoot().GetChild(0).ChildCount(), 1u);

    // Refused before a root is made.
    Tracked& d = Bullet("d");
    EXPECT_EQ(RefusalOf([&] { contract.Prepare(&d, -1, false); }).param,
              "expectedCountNewElements");
    EXPECT_EQ(PlainRoot().ChildCount(), 2u);

    Tracked& shot = contract.Get(&b);
    contract.Release(&shot);
    EXPECT_EQ(shot.GetTransform().Parent(), &PlainRoot().GetChild(1));
}

TEST_F(ObjectPoolManagerTest, TypeSeparateVariantKeysItsRootsByKeyText) {
    framework::ObjectPoolTypeEditorSeparateManager manager(factory, poolRoot, 4);
    IObjectPoolManager& contract = manager;
    Tracked& a = Bullet("a");
    Tracked& b = Bullet("b");
    OtherTracked& shared = MakeTemplate<OtherTracked>("Other", &steps, std::string("a"), false);
    contract.Prepare(&a, 1, false);
    contract.Prepare(&b, 1, true);
    contract.Prepare(&shared, 1, false);
    // Two roots for two keys; the class's one pool stays under the first, and
    // the other class with the same key shares that root.
    ASSERT_EQ(PlainRoot().ChildCount(), 2u);
    EXPECT_EQ(PlainRoot().GetChild(0).ChildCount(), 3u);
    EXPECT_EQ(PlainRoot().GetChild(1).ChildCount(), 0u);
    EXPECT_EQ(RefusalOf([&] {
                  contract.Prepare(&MakeTemplate<Tracked>("K", &steps, std::nullopt, false), 1,
                                   false);
              }).param,
              "Key");
}

TEST_F(ObjectPoolManagerTest, ComponentSeparateVariantParksEveryPoolUnderTheOneRoot) {
    framework::ObjectPoolComponentSeparateManager manager(factory, poolRoot, 4);
    IComponentObjectPoolManager& contract = manager;
    Marker& first = MakeTemplate<Marker>("First");
    Marker& second = MakeTemplate<Marker>("Second");
    contract.Prepare(&first, 1, false);
    contract.Prepare(&second, 2, false);
    EXPECT_EQ(poolRoot->ChildCount(), 3u);
    Marker* b = contract.Get(&second);
    contract.Release(b);
    EXPECT_EQ(b->GetTransform().Parent(), poolRoot);
    EXPECT_EQ(contract.Prepare(&second, 0, false).Count(), 2);
}

TEST_F(ObjectPoolManagerTest, InstallerMakesARootWhenTheParentIsAbsentOrDestroyed) {
    Transform& dead = SceneObject::Create("Dead").GetTransform();
    SceneObject::DestroyImmediate(dead.Object());
    for (Transform* given : {static_cast<Transform*>(nullptr), &dead}) {
        const auto rootsBefore = SceneObject::AllRootObjects().size();
        auto manager = ObjectPoolInstaller::Key(factory, given, 1);
        const auto roots = SceneObject::AllRootObjects();
        ASSERT_EQ(roots.size(), rootsBefore + 1);
        EXPECT_EQ(roots.back()->Name(), "New SceneObject");
        EXPECT_EQ(roots.back()->ChildCount(), 2u);
    }
}

TEST_F(ObjectPoolManagerTest, AutoEditorBuildersGiveThePlainManagersOutsideTheEditor) {
    auto key = ObjectPoolInstaller::KeyAutoEditor(factory, poolRoot, 1);
    auto type = ObjectPoolInstaller::TypeAutoEditor(factory, poolRoot, 1);
    auto component = ObjectPoolInstaller::ComponentAutoEditor(factory, poolRoot, 1);
    EXPECT_NE(dynamic_cast<framework::ObjectPoolKeyManager*>(key.get()), nullptr);
    EXPECT_EQ(dynamic_cast<framework::ObjectPoolKeyEditorSeparateManager*>(key.get()), nullptr);
    EXPECT_NE(dynamic_cast<framework::ObjectPoolTypeManager*>(type.get()), nullptr);
    EXPECT_EQ(dynamic_cast<framework::ObjectPoolTypeEditorSeparateManager*>(type.get()), nullptr);
    EXPECT_NE(dynamic_cast<framework::ObjectPoolComponentManager*>(component.get()), nullptr);
    EXPECT_EQ(dynamic_cast<framework::ObjectPoolComponentSeparateManager*>(component.get()),
              nullptr);
}

}  // namespace
