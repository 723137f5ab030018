#include <gtest/gtest.h>

#include <tuple>

#include "hub/runtime/BoolIntExtensions.h"
#include "hub/runtime/IntExtensions.h"

using hub::BoolIntExtensions;
using hub::IntExtensions;

TEST(BoolIntExtensionsTest, AnyNonZeroIsTrue) {
    EXPECT_TRUE(BoolIntExtensions::ToBool(-1));
    EXPECT_TRUE(BoolIntExtensions::ToBool(2));
    EXPECT_FALSE(BoolIntExtensions::ToBool(0));
    EXPECT_EQ(BoolIntExtensions::ToInt(true), 1);
    EXPECT_EQ(BoolIntExtensions::ToInt(false), 0);
}

TEST(IntExtensionsTest, PacksOnlyTheLowBitOfEachArgument) {
    struct Case {
        int a, b, c;
        std::uint8_t packed;
    };
    for (const Case& c : {Case{1, 0, 1, 5}, Case{3, 2, 7, 5}, Case{0, 0, 0, 0}, Case{1, 1, 1, 7},
                          Case{-1, 0, 0, 1}}) {
        EXPECT_EQ(IntExtensions::PackBits(c.a, c.b, c.c), c.packed) << c.a << "," << c.b << "," << c.c;
    }
}

TEST(IntExtensionsTest, UnpacksTheThreeLowBits) {
    EXPECT_EQ(IntExtensions::UnpackBits(6), std::make_tuple(0, 1, 1));
    EXPECT_EQ(IntExtensions::UnpackBits(0xFF), std::make_tuple(1, 1, 1));
    EXPECT_EQ(IntExtensions::UnpackBits(8), std::make_tuple(0, 0, 0));
}
