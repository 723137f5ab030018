#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/pools/ComponentObjectPool.h"
#include "framework/pools/ObjectPool.h"
#include "framework/pools/PoolableObjectPool.h"
#include "platform/scene/SceneObject.h"
#include "tests/framework/pools/PoolFixtures.h"
#include "tests/support/SceneScope.h"

namespace {

using namespace poolfixtures;

struct Item {
    int id;
};

class ItemPool : public framework::ObjectPool<Item> {
public:
    ItemPool(int capacity, CreateFunction create) : ObjectPool(capacity, std::move(create)) {}
};

TEST(ObjectPoolTest, HandsOutFirstInFirstOutAndGrowsWithoutBound) {
    int made = 0;
    ItemPool pool(1, [&made] { return std::make_shared<Item>(Item{++made}); });
    const framework::IObjectPool<Item>& contract = pool;
    auto a = pool.Get();
    auto b = pool.Get();
    auto c = pool.Get();
    EXPECT_EQ(made, 3);
    pool.Release(a);
    pool.Release(b);
    pool.Release(c);
    EXPECT_EQ(contract.Count(), 3);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Get(), b);

    auto foreign = std::make_shared<Item>(Item{99});
    pool.Release(foreign);
    EXPECT_EQ(pool.Get(), c);
    EXPECT_EQ(pool.Get(), foreign);
    EXPECT_EQ(pool.Get()->id, 4);
    EXPECT_EQ(contract.CreateInstance()()->id, 5);
}

TEST(ObjectPoolTest, RefusesASecondReleaseAndANegativeCapacity) {
    ItemPool pool(0, [] { return std::make_shared<Item>(Item{1}); });
    auto a = pool.Get();
    pool.Release(a);
    EXPECT_EQ(
        RefusalOf([&] { pool.Release(a); }),
        (Refusal{"InvalidOperationException", "", "The element \"Item\" is already in the pool!"}));
    EXPECT_EQ(static_cast<framework::IObjectPool<Item>&>(pool).Count(), 1);
    EXPECT_EQ(RefusalOf([] { ItemPool(-1, {}); }).param, "capacity");
}

// A pool root at (5, 0, 0) and a target parent at (0, 10, 0) turned 90 degrees about z.
class PlacingPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = &SceneObject::Create("Root").GetTransform();
        root->SetPosition({5, 0, 0});
        parent = &SceneObject::Create("Parent").GetTransform();
        parent->SetPosition({0, 10, 0});
        parent->SetRotation(Quaternion::Euler(0, 0, 90));
    }

    Tracked* Fresh() {
        ++made;
        return &SceneObject::Create("Fresh").AddComponent<Tracked>(&steps);
    }

    testsupport::SceneScope scope;
    Transform* root = nullptr;
    Transform* parent = nullptr;
    StepLog steps;
    int made = 0;
};

enum class Form { Plain, PositionRotation, ParentLocal, FullLocal, FullWorld };

template <typename Pool>
Tracked* GetWith(Pool& pool, Form form, Transform* parent) {
    switch (form) {
        case Form::Plain:
            return pool.Get();
        case Form::PositionRotation:
            return pool.Get({1, 2, 3}, Quaternion::Identity());
        case Form::ParentLocal:
            return pool.Get(parent, false);
        case Form::FullLocal:
            return pool.Get({1, 0, 0}, Quaternion::Identity(), parent, false);
        case Form::FullWorld:
            return pool.Get({1, 0, 0}, Quaternion::Identity(), parent, true);
    }
    return nullptr;
}

struct PlacementCase {
    const char* name;
    Form form;
    bool underParent;
    bool parentRotation;
    // Where the poolable pool's steps put a parked BehaviourPooledObject: its
    // values count under the pool root (world order) or the parent (local order).
    StepLog poolableSteps;
    Vector3 poolablePosition;
    // Where the component pool puts it: world values, or local ones under the parent.
    Vector3 componentPosition;
};

const StepLog worldOrder{"SetPositionAndRotation", "SetParent", "SetActive(true)", "OnUse"};
const StepLog localOrder{"SetParent", "SetPositionAndRotation", "SetActive(true)", "OnUse"};

const std::vector<PlacementCase> placementCases{
    {"Get()", Form::Plain, false, false, worldOrder, {5, 0, 0}, {0, 0, 0}},
    {"Get(position, rotation)",
     Form::PositionRotation,
     false,
     false,
     worldOrder,
     {6, 2, 3},
     {1, 2, 3}},
    {"Get(parent, local)", Form::ParentLocal, true, true, localOrder, {0, 10, 0}, {0, 10, 0}},
    {"Get(position, rotation, parent, local)",
     Form::FullLocal,
     true,
     true,
     localOrder,
     {0, 11, 0},
     {0, 11, 0}},
    {"Get(position, rotation, parent, world)",
     Form::FullWorld,
     true,
     false,
     worldOrder,
     {6, 0, 0},
     {1, 0, 0}},
};

TEST_F(PlacingPoolTest, PoolableGetsApplyTheStepsInOrderAndActivate) {
    for (const auto& c : placementCases) {
        SCOPED_TRACE(c.name);
        framework::PoolableObjectPool<Tracked> pool(1, root, [this] { return Fresh(); });
        pool.Release(Fresh());
        steps.clear();
        Tracked* instance = GetWith(pool, c.form, parent);
        EXPECT_EQ(steps, c.poolableSteps);
        EXPECT_EQ(instance->GetTransform().Position(), c.poolablePosition);
        EXPECT_EQ(instance->GetTransform().Rotation(),
                  c.parentRotation ? parent->Rotation() : Quaternion::Identity());
        EXPECT_EQ(instance->GetTransform().Parent(), c.underParent ? parent : nullptr);
        EXPECT_TRUE(instance->Object().ActiveSelf());
    }
}

TEST_F(PlacingPoolTest, ComponentGetsPlaceTheTransformAndCallNoHook) {
    for (const auto& c : placementCases) {
        SCOPED_TRACE(c.name);
        framework::ComponentObjectPool<Tracked> pool(1, root, [this] { return Fresh(); });
        pool.Release(Fresh());
        steps.clear();
        Tracked* instance = GetWith(pool, c.form, parent);
        EXPECT_TRUE(steps.empty());
        EXPECT_EQ(instance->GetTransform().Position(), c.componentPosition);
        EXPECT_EQ(instance->GetTransform().Rotation(),
                  c.parentRotation ? parent->Rotation() : Quaternion::Identity());
        EXPECT_EQ(instance->GetTransform().Parent(), c.underParent ? parent : nullptr);
        EXPECT_TRUE(instance->Object().ActiveSelf());
    }
}

TEST_F(PlacingPoolTest, PoolableGetFromAnEmptyPoolPlacesANewInstanceAtTheOrigin) {
    framework::PoolableObjectPool<Tracked> pool(0, root, [this] { return Fresh(); });
    Tracked* instance = pool.Get();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(instance->GetTransform().Position(), Vector3::Zero());
    EXPECT_EQ(instance->GetTransform().Parent(), nullptr);
}

TEST_F(PlacingPoolTest, PoolableReleaseParksAndHearsOnRelease) {
    framework::PoolableObjectPool<Tracked> pool(0, root, [this] { return Fresh(); });
    Tracked* instance = pool.Get({7, 0, 0}, Quaternion::Identity());
    steps.clear();
    pool.Release(instance);
    EXPECT_EQ(steps, (StepLog{"SetActive(false)", "SetParent", "OnRelease"}));
    EXPECT_FALSE(instance->Object().ActiveSelf());
    EXPECT_EQ(instance->GetTransform().Parent(), root);
    EXPECT_EQ(instance->GetTransform().Position(), Vector3(7, 0, 0));
}

TEST_F(PlacingPoolTest, PoolableReleaseRefusesAbsentAndRepeatedInstances) {
    framework::PoolableObjectPool<framework::IPoolable> pool(0, root, [this] { return Fresh(); });
    framework::IPoolable* instance = pool.Get();
    pool.Release(instance);
    steps.clear();
    EXPECT_EQ(RefusalOf([&] { pool.Release(nullptr); }),
              (Refusal{"InvalidOperationException", "", "The element \"IPoolable\" is null!"}));
    EXPECT_EQ(RefusalOf([&] { pool.Release(instance); }),
              (Refusal{"InvalidOperationException", "",
                       "The element \"Tracked\" is already in the pool!"}));
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(static_cast<framework::IObjectPool<framework::IPoolable>&>(pool).Count(), 1);
}

TEST_F(PlacingPoolTest, ComponentReleaseParksKeepingTheWorldPlacement) {
    framework::ComponentObjectPool<Tracked> pool(0, root, [this] { return Fresh(); });
    Tracked* instance = pool.Get({7, 0, 0}, Quaternion::Euler(0, 0, 45));
    pool.Release(instance);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(instance->Object().ActiveSelf());
    EXPECT_EQ(instance->GetTransform().Parent(), root);
    EXPECT_EQ(instance->GetTransform().Position(), Vector3(7, 0, 0));
    EXPECT_EQ(instance->GetTransform().Rotation(), Quaternion::Euler(0, 0, 45));
}

TEST_F(PlacingPoolTest, ComponentReleaseCountsADestroyedInstanceAsAbsent) {
    framework::ComponentObjectPool<Tracked> pool(0, root, [this] { return Fresh(); });
    Tracked* instance = pool.Get();
    const Refusal absent{"InvalidOperationException", "", "The element \"Tracked\" is null!"};
    EXPECT_EQ(RefusalOf([&] { pool.Release(nullptr); }), absent);
    SceneObject::DestroyImmediate(instance->Object());
    EXPECT_EQ(RefusalOf([&] { pool.Release(instance); }), absent);
    EXPECT_EQ(static_cast<framework::IObjectPool<Tracked>&>(pool).Count(), 0);
    pool.Release(Fresh());
    Tracked* again = pool.Get();
    EXPECT_EQ(RefusalOf([&] {
                  pool.Release(again);
                  pool.Release(again);
              }),
              (Refusal{"InvalidOperationException", "",
                       "The element \"Tracked\" is already in the pool!"}));
}

TEST_F(PlacingPoolTest, AnInstanceDestroyedWhileParkedIsNeverHandedOutAgain) {
    framework::PoolableObjectPool<Tracked> poolable(0, root, [this] { return Fresh(); });
    framework::ComponentObjectPool<Tracked> components(0, root, [this] { return Fresh(); });
    Tracked* parkedA = Fresh();
    Tracked* parkedB = Fresh();
    Tracked* survivor = Fresh();
    poolable.Release(parkedA);
    poolable.Release(survivor);
    components.Release(parkedB);
    SceneObject::DestroyImmediate(parkedA->Object());
    SceneObject::DestroyImmediate(parkedB->Object());
    scope.Step();
    made = 0;
    EXPECT_EQ(poolable.Get(), survivor);
    EXPECT_EQ(made, 0);
    Tracked* replacement = components.Get();
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(replacement->IsAlive());
}

class PooledObjectTest : public ::testing::Test {
protected:
    testsupport::SceneScope scope;
};

class Source : public framework::BehaviourPooledObject {};

TEST_F(PooledObjectTest, ValidationFillsOnlyAnAbsentOrEmptyKey) {
    auto& source = SceneObject::Create("Music").AddComponent<Source>();
    const std::vector<std::pair<std::optional<std::string>, std::string>> cases{
        {std::nullopt, "Source.Music"},
        {std::string(), "Source.Music"},
        {std::string("Sfx.Shot"), "Sfx.Shot"},
    };
    for (const auto& [stored, validated] : cases) {
        std::optional<std::string> key = stored;
        source.ValidatePoolKey(key);
        EXPECT_EQ(key, validated);
        source.SetKey(stored);
        source.OnValidate();
        EXPECT_EQ(source.Key(), validated);
    }
}

TEST_F(PooledObjectTest, BaseObjectHasTheEmptyKeyAndPlacesLocally) {
    auto& parent = SceneObject::Create("Parent").GetTransform();
    parent.SetPosition({0, 10, 0});
    auto& spark = SceneObject::Create("Spark").AddComponent<Spark>();
    EXPECT_EQ(spark.Key(), std::string());
    EXPECT_FALSE(spark.IsUiElement());
    spark.GetTransform().SetPosition({3, 0, 0});
    spark.SetParent(&parent);
    EXPECT_EQ(spark.GetTransform().Position(), Vector3(3, 0, 0));
    spark.SetPositionAndRotation({1, 0, 0}, Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(spark.GetTransform().Position(), Vector3(1, 10, 0));
    EXPECT_EQ(spark.GetTransform().LocalRotation(), Quaternion::Euler(0, 0, 90));
    spark.SetParent(nullptr);
    EXPECT_EQ(spark.GetTransform().Parent(), nullptr);
    EXPECT_EQ(spark.GetTransform().Position(), Vector3(1, 10, 0));
    spark.SetActive(false);
    EXPECT_FALSE(spark.Object().ActiveSelf());
}

}  // namespace
