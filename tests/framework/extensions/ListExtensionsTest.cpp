#include "framework/extensions/ListExtensions.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Exception.h"
#include "platform/engine/EngineRandom.h"

namespace {

using framework::ListExtensions;

// Records each bound asked for and answers from a script (0 when it runs out).
class RecordingRandom final : public platform::Random {
public:
    explicit RecordingRandom(std::vector<int> answers = {}) : answers_(std::move(answers)) {}
    int Next(int maxExclusive) override {
        bounds.push_back(maxExclusive);
        const auto index = bounds.size() - 1;
        return index < answers_.size() ? answers_[index] : 0;
    }
    std::vector<int> bounds;

private:
    std::vector<int> answers_;
};

TEST(ListExtensionsTest, ShuffleDrawsDescendingBoundsOncePerStep) {
    std::vector<std::string> list{"a", "b", "c", "d"};
    RecordingRandom random({1, 2, 0});
    EXPECT_EQ(&ListExtensions::Shuffle(list, random), &list);
    EXPECT_EQ(random.bounds, (std::vector<int>{4, 3, 2}));
    // i=3,j=1: a d c b; i=2,j=2: a d c b; i=1,j=0: d a c b.
    EXPECT_EQ(list, (std::vector<std::string>{"d", "a", "c", "b"}));
}

TEST(ListExtensionsTest, ShortListsDrawNothing) {
    for (std::vector<int> list : {std::vector<int>{}, std::vector<int>{42}}) {
        const auto before = list;
        RecordingRandom random;
        ListExtensions::Shuffle(list, random);
        EXPECT_TRUE(random.bounds.empty());
        EXPECT_EQ(list, before);
    }
    std::vector<int> empty;
    EXPECT_EQ(&ListExtensions::Shuffle(empty), &empty);
    std::array<int, 1> one{7};
    EXPECT_EQ(ListExtensions::Shuffle(one), (std::array<int, 1>{7}));
}

TEST(ListExtensionsTest, TwoItemsDrawOnceWithBoundTwo) {
    std::vector<int> list{1, 2};
    RecordingRandom random({0});
    ListExtensions::Shuffle(list, random);
    EXPECT_EQ(random.bounds, std::vector<int>{2});
    EXPECT_EQ(list, (std::vector<int>{2, 1}));
}

TEST(ListExtensionsTest, SeededGeneratorGivesARepeatableOrder) {
    std::vector<int> first(20);
    std::iota(first.begin(), first.end(), 0);
    auto second = first;
    platform::Random a(99);
    platform::Random b(99);
    ListExtensions::Shuffle(first, a);
    ListExtensions::Shuffle(second, b);
    EXPECT_EQ(first, second);
}

TEST(ListExtensionsTest, InternalGeneratorPermutesEveryForm) {
    std::vector<int> list(50);
    std::iota(list.begin(), list.end(), 0);
    std::array<int, 50> array{};
    std::iota(array.begin(), array.end(), 0);
    std::vector<int> backing(list);

    ListExtensions::Shuffle(list);
    EXPECT_EQ(&ListExtensions::Shuffle(array), &array);
    const auto span = ListExtensions::Shuffle(std::span<int>(backing));
    EXPECT_EQ(span.data(), backing.data());

    for (auto items : {std::vector<int>(list.begin(), list.end()),
                       std::vector<int>(array.begin(), array.end()), backing}) {
        std::sort(items.begin(), items.end());
        for (int i = 0; i < 50; ++i) EXPECT_EQ(items[static_cast<std::size_t>(i)], i);
    }
}

TEST(ListExtensionsTest, RandomPicksWithinTheRange) {
    const std::vector<std::string> items{"a", "b", "c", "d"};
    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i) seen.insert(ListExtensions::Random(items));
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c", "d"}));

    seen.clear();
    for (int i = 0; i < 400; ++i) seen.insert(ListExtensions::Random(items, 1, 3));
    EXPECT_EQ(seen, (std::set<std::string>{"b", "c"}));
    EXPECT_EQ(ListExtensions::Random(items, 3), "d");
    EXPECT_EQ(ListExtensions::Random(items, 2, 3), "c");
}

TEST(ListExtensionsTest, RandomIsRepeatableWithTheSharedSourceSeeded) {
    const std::vector<int> items{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    platform::EngineRandom::InitState(5);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i) first.push_back(ListExtensions::Random(items));
    platform::EngineRandom::InitState(5);
    for (int expected : first) EXPECT_EQ(ListExtensions::Random(items), expected);
}

TEST(ListExtensionsTest, RandomOutsideTheItemsIsAnIndexError) {
    const std::vector<int> empty;
    EXPECT_THROW(ListExtensions::Random(empty), platform::ArgumentOutOfRangeException);
    const std::vector<int> items{1, 2};
    EXPECT_THROW(ListExtensions::Random(items, 2), platform::ArgumentOutOfRangeException);
    EXPECT_THROW(ListExtensions::Random(items, -3, -2), platform::ArgumentOutOfRangeException);
    EXPECT_THROW(ListExtensions::Random(items, 5, 9), platform::ArgumentOutOfRangeException);
}

}  // namespace
