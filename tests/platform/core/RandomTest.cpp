#include "platform/core/Random.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Exception.h"
#include "platform/engine/EngineRandom.h"

namespace {

std::vector<int> Draws(platform::Random& random, int count, int bound) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(random.Next(bound));
    return values;
}

TEST(RandomTest, SeededGeneratorsRepeatTheirSequence) {
    platform::Random a(42);
    platform::Random b(42);
    platform::Random c(43);
    const auto first = Draws(a, 20, 1000);
    EXPECT_EQ(first, Draws(b, 20, 1000));
    EXPECT_NE(first, Draws(c, 20, 1000));
}

TEST(RandomTest, UnseededGeneratorsDiffer) {
    platform::Random a;
    platform::Random b;
    EXPECT_NE(Draws(a, 20, 1 << 30), Draws(b, 20, 1 << 30));
}

TEST(RandomTest, DrawsStayBelowTheBound) {
    platform::Random random(1);
    std::set<int> seen;
    for (int value : Draws(random, 500, 5)) {
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 5);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(1), 0);
    EXPECT_THROW(random.Next(-1), platform::ArgumentOutOfRangeException);
}

TEST(EngineRandomTest, RangeIsHalfOpenAndRepeatableAfterInitState) {
    platform::EngineRandom::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 200; ++i) {
        const int value = platform::EngineRandom::Range(-2, 3);
        EXPECT_GE(value, -2);
        EXPECT_LT(value, 3);
        first.push_back(value);
    }
    platform::EngineRandom::InitState(7);
    for (int expected : first) EXPECT_EQ(platform::EngineRandom::Range(-2, 3), expected);
}

TEST(EngineRandomTest, EmptyRangeGivesItsStart) {
    EXPECT_EQ(platform::EngineRandom::Range(4, 4), 4);
    EXPECT_EQ(platform::EngineRandom::Range(4, 1), 4);
    EXPECT_EQ(platform::EngineRandom::Range(0, 1), 0);
}

}  // namespace
