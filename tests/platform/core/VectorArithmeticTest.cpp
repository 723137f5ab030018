#include "platform/core/Math.h"

#include <gtest/gtest.h>

namespace {

using platform::Vector2;
using platform::Vector3;

TEST(VectorArithmeticTest, Arithmetic) {
    EXPECT_EQ(Vector2(1, 2) + Vector2(3, 4), Vector2(4, 6));
    EXPECT_EQ(Vector2(1, 2) - Vector2(3, 5), Vector2(-2, -3));
    EXPECT_EQ(Vector2(1, -2) * 3.0f, Vector2(3, -6));
    EXPECT_EQ(2.0f * Vector2(1, -2), Vector2(2, -4));
    EXPECT_EQ(-Vector2(1, -2), Vector2(-1, 2));
    EXPECT_EQ(Vector3(1, 2, 3) + Vector3(1, 1, 1), Vector3(2, 3, 4));
    EXPECT_EQ(Vector3(1, 2, 3) - Vector3(1, 1, 1), Vector3(0, 1, 2));
    EXPECT_EQ(Vector3(1, 2, 3) * 2.0f, Vector3(2, 4, 6));
    EXPECT_EQ(0.5f * Vector3(2, 4, 6), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3(), Vector3(0, 0, 0));
}

TEST(VectorArithmeticTest, Magnitude) {
    EXPECT_FLOAT_EQ(Vector2(3, 4).Magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector3(2, 3, 6).Magnitude(), 7.0f);
    EXPECT_FLOAT_EQ(Vector3().Magnitude(), 0.0f);
}

TEST(VectorArithmeticTest, EqualityToleratesRounding) {
    EXPECT_EQ(Vector3(0.1f + 0.2f, 0, 0), Vector3(0.3f, 0, 0));
    EXPECT_EQ(Vector2(1.0f, 1.0f), Vector2(1.0f + 5e-6f, 1.0f));
    EXPECT_NE(Vector2(1.0f, 1.0f), Vector2(1.0001f, 1.0f));
    EXPECT_NE(Vector3(0, 0, 0), Vector3(0, 0, 1e-4f));
}

}  // namespace
