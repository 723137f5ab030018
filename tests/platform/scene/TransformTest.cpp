#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include "platform/scene/SceneObject.h"
#include "tests/support/SceneScope.h"

using namespace platform;

namespace {

class TransformTest : public ::testing::Test {
protected:
    testsupport::SceneScope scope;
};

TEST(QuaternionTest, EulerRotatesAboutZThenXThenY) {
    EXPECT_EQ(Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0), Vector3(0, 1, 0));
    EXPECT_EQ(Quaternion::Euler(90, 0, 0) * Vector3(0, 1, 0), Vector3(0, 0, 1));
    EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3(0, 0, 1), Vector3(1, 0, 0));
    // z first, then x: (1,0,0) -> (0,1,0) -> (0,0,1).
    EXPECT_EQ(Quaternion::Euler(90, 0, 90) * Vector3(1, 0, 0), Vector3(0, 0, 1));
    EXPECT_EQ(
        Quaternion::Euler(90, 0, 90),
        Quaternion::Euler(0, 0, 0) * Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(Quaternion::Identity() * Vector3(1, 2, 3), Vector3(1, 2, 3));
}

TEST(QuaternionTest, EulerAnglesReadBackInZeroTo360) {
    const Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 5, 180}, {0, 0, 0}, {45, 300, 15}};
    for (const Vector3& angles : cases) {
        SCOPED_TRACE(ToString(angles));
        const Vector3 back = Quaternion::Euler(angles).EulerAngles();
        EXPECT_NEAR(back.x, angles.x, 1e-3);
        EXPECT_NEAR(back.y, angles.y, 1e-3);
        EXPECT_NEAR(back.z, angles.z, 1e-3);
    }
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(30, 60, 90);
    EXPECT_EQ(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3));
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::Identity());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 0, 90)), 90.0f,
                1e-3);
}

TEST_F(TransformTest, WorldPlacementComposesTheParents) {
    auto& parent = SceneObject::Create("Parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent.GetTransform().SetLocalScale({2, 2, 2});
    auto& child = SceneObject::Create("Child", &parent.GetTransform());
    Transform& t = child.GetTransform();
    t.SetLocalPosition({1, 0, 0});

    EXPECT_EQ(t.Position(), Vector3(10, 2, 0));
    EXPECT_EQ(t.Rotation(), Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(t.LossyScale(), Vector3(2, 2, 2));
    EXPECT_EQ(parent.GetTransform().TransformPoint({0, 3, 0}), Vector3(4, 0, 0));
    EXPECT_EQ(parent.GetTransform().InverseTransformPoint({10, 2, 0}), Vector3(1, 0, 0));
    EXPECT_EQ(parent.GetTransform().TransformDirection({1, 0, 0}), Vector3(0, 1, 0));
    EXPECT_EQ(parent.GetTransform().TransformVector({1, 0, 0}), Vector3(0, 2, 0));

    t.SetPosition({10, 0, 0});
    EXPECT_EQ(t.LocalPosition(), Vector3(0, 0, 0));
    t.SetRotation(Quaternion::Identity());
    EXPECT_EQ(t.LocalRotation(), Quaternion::Euler(0, 0, -90));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPlacementOrTheLocalOne) {
    auto& parent = SceneObject::Create("Parent");
    parent.GetTransform().SetLocalPosition({100, 50, 0});
    parent.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    struct Case {
        bool keepWorld;
        Vector3 local;
        Vector3 world;
        Vector3 scale;
    };
    const Case cases[] = {
        {true, {-180, -80, 0}, {10, 10, 0}, {2, 2, 1}},
        {false, {10, 10, 0}, {105, 55, 0}, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keepWorld);
        auto& item = SceneObject::Create("Item");
        item.GetTransform().SetLocalPosition({10, 10, 0});
        item.GetTransform().SetParent(&parent.GetTransform(), c.keepWorld);
        EXPECT_EQ(item.GetTransform().LocalPosition(), c.local);
        EXPECT_EQ(item.GetTransform().Position(), c.world);
        EXPECT_EQ(item.GetTransform().LocalScale(), c.scale);
        item.GetTransform().SetParent(nullptr);
        EXPECT_EQ(item.Parent(), nullptr);
        EXPECT_EQ(item.GetTransform().Position(), c.world);
        SceneObject::DestroyImmediate(item);
    }
}

TEST_F(TransformTest, HierarchyQueries) {
    auto& root = SceneObject::Create("Root");
    auto& a = SceneObject::Create("A", &root.GetTransform());
    auto& b = SceneObject::Create("B", &a.GetTransform());
    EXPECT_EQ(&b.GetTransform().Root(), &root.GetTransform());
    EXPECT_TRUE(b.GetTransform().IsChildOf(root.GetTransform()));
    EXPECT_TRUE(b.GetTransform().IsChildOf(b.GetTransform()));
    EXPECT_FALSE(root.GetTransform().IsChildOf(a.GetTransform()));
    EXPECT_EQ(root.GetTransform().ChildCount(), 1u);
    EXPECT_EQ(&root.GetTransform().GetChild(0), &a.GetTransform());
    EXPECT_THROW(root.GetTransform().GetChild(1), ArgumentOutOfRangeException);
    EXPECT_EQ(b.GetTransform().Parent(), &a.GetTransform());
}

TEST(MatrixTest, InverseOfAPlacement) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    const Vector3 p(5, -6, 7);
    EXPECT_EQ(m.Inverse().MultiplyPoint(m.MultiplyPoint(p)), p);
}

}  // namespace
