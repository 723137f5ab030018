#include "framework/extensions/TransformExtensions.h"

#include <gtest/gtest.h>

#include "platform/scene/SceneObject.h"
#include "tests/support/SceneScope.h"

namespace {

using framework::TransformExtensions;
using platform::SceneObject;
using platform::Vector3;

class TransformExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent = &SceneObject::Create("Parent").GetTransform();
        parent->SetPosition({10, 20, 30});
        child = &SceneObject::Create("Child", parent).GetTransform();
        child->SetLocalPosition({1, 2, 3});
    }
    testsupport::SceneScope scope;
    platform::Transform* parent = nullptr;
    platform::Transform* child = nullptr;
};

TEST_F(TransformExtensionsTest, LocalChangesTouchOneAxisAndChain) {
    EXPECT_EQ(&TransformExtensions::SetLocalX(*child, 5), child);
    EXPECT_EQ(child->LocalPosition(), Vector3(5, 2, 3));
    TransformExtensions::AddLocalY(*child, 2);
    EXPECT_EQ(child->LocalPosition(), Vector3(5, 4, 3));
    TransformExtensions::AddLocalX(TransformExtensions::SetLocalY(*child, 1), -1);
    EXPECT_EQ(child->LocalPosition(), Vector3(4, 1, 3));
}

TEST_F(TransformExtensionsTest, WorldChangesAreInSceneCoordinates) {
    TransformExtensions::SetWorldX(*child, 0);
    EXPECT_EQ(child->LocalPosition(), Vector3(-10, 2, 3));
    TransformExtensions::AddWorldY(*child, 5);
    EXPECT_EQ(child->Position(), Vector3(0, 27, 33));
    TransformExtensions::SetWorldXY(*child, 1, 1);
    EXPECT_EQ(child->Position(), Vector3(1, 1, 33));
    TransformExtensions::AddWorldX(TransformExtensions::SetWorldY(*child, 0), 2);
    EXPECT_EQ(child->Position(), Vector3(3, 0, 33));
}

TEST_F(TransformExtensionsTest, ScaleChangesOneAxis) {
    TransformExtensions::LocalScaleY(TransformExtensions::LocalScaleX(*child, 2), 3);
    EXPECT_EQ(child->LocalScale(), Vector3(2, 3, 1));
    TransformExtensions::SetScaleX(*child, 0.5f);
    EXPECT_EQ(child->LocalScale(), Vector3(0.5f, 3, 1));
}

}  // namespace
