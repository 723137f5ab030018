#include "framework/extensions/VectorExtensions.h"

#include <gtest/gtest.h>

namespace {

using framework::VectorExtensions;
using platform::Vector2;
using platform::Vector3;

TEST(VectorExtensionsTest, Vector3ComponentsChangeOneAtATime) {
    const Vector3 v(1, 2, 3);
    EXPECT_EQ(VectorExtensions::SetX(v, 5), Vector3(5, 2, 3));
    EXPECT_EQ(VectorExtensions::SetY(v, 5), Vector3(1, 5, 3));
    EXPECT_EQ(VectorExtensions::SetZ(v, 5), Vector3(1, 2, 5));
    EXPECT_EQ(VectorExtensions::AddX(v, 2), Vector3(3, 2, 3));
    EXPECT_EQ(VectorExtensions::AddY(v, -4), Vector3(1, -2, 3));
    EXPECT_EQ(v, Vector3(1, 2, 3));
}

TEST(VectorExtensionsTest, Vector2ComponentsChangeOneAtATime) {
    const Vector2 v(1, 2);
    EXPECT_EQ(VectorExtensions::SetX(v, 5), Vector2(5, 2));
    EXPECT_EQ(VectorExtensions::SetY(v, 5), Vector2(1, 5));
    EXPECT_EQ(VectorExtensions::AddX(v, 0.5f), Vector2(1.5f, 2));
    EXPECT_EQ(VectorExtensions::AddY(v, 2), Vector2(1, 4));
    EXPECT_EQ(v, Vector2(1, 2));
}

TEST(VectorExtensionsTest, ComponentWiseProductAndAbsoluteValue) {
    EXPECT_EQ(VectorExtensions::Multiply(Vector2(2, -3), Vector2(4, 5)), Vector2(8, -15));
    EXPECT_EQ(VectorExtensions::Multiply(Vector3(1, 2, 3), Vector3(-1, 0, 2)), Vector3(-1, 0, 6));
    EXPECT_EQ(VectorExtensions::Abs(Vector2(-1.5f, 2)), Vector2(1.5f, 2));
    EXPECT_EQ(VectorExtensions::Abs(Vector3(-1, -0.0f, 3)), Vector3(1, 0, 3));
}

}  // namespace
