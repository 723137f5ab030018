#include <gtest/gtest.h>

#include <array>
#include <list>
#include <vector>

#include "hub/runtime/CollectionExtensions.h"
#include "hub/runtime/EnumPreference.h"
#include "platform/engine/EngineRandom.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/support/TempDir.h"

namespace hub_test {

enum class Mode : std::uint8_t { None = 0, Easy = 1, Hard = 2 };

}  // namespace hub_test

template <>
struct platform::EnumNames<hub_test::Mode> {
    static constexpr std::array<std::pair<hub_test::Mode, std::string_view>, 3> entries{{
        {hub_test::Mode::None, "None"},
        {hub_test::Mode::Easy, "Easy"},
        {hub_test::Mode::Hard, "Hard"},
    }};
};

namespace {

using hub::CollectionExtensions;
using hub_test::Mode;

class EnumPreferenceTest : public ::testing::Test {
protected:
    void SetUp() override { platform::PlayerPrefs::SetStorageFolder(dir.Path()); }
    void TearDown() override { platform::PlayerPrefs::SetStorageFolder({}); }
    testsupport::TempDir dir;
};

TEST_F(EnumPreferenceTest, SavesTheNameAndReadsItBackAfterAReload) {
    hub::EnumPreference<Mode> preference("Difficulty");
    preference.Save(Mode::Hard);
    EXPECT_EQ(platform::PlayerPrefs::GetString("Difficulty"), "Hard");

    platform::PlayerPrefs::SetStorageFolder(dir.Path());  // drops memory, reads the file
    EXPECT_EQ(preference.Get(Mode::Easy), Mode::Hard);

    preference.Delete();
    platform::PlayerPrefs::SetStorageFolder(dir.Path());
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("Difficulty"));
}

TEST_F(EnumPreferenceTest, MissingKeyGivesTheDefaultButAnUnknownNameGivesZero) {
    hub::EnumPreference<Mode> preference("Difficulty");
    EXPECT_EQ(preference.Get(Mode::Easy), Mode::Easy);
    platform::PlayerPrefs::SetString("Difficulty", "Nightmare");
    EXPECT_EQ(preference.Get(Mode::Easy), Mode::None);
}

TEST(CollectionExtensionsTest, NullOrEmpty) {
    const std::vector<int> empty;
    const std::vector<int> one{1};
    const std::list<int> sequence{3};
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(&empty));
    EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty(&one));
    EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty(&sequence));
}

TEST(CollectionExtensionsTest, InsertRandomReachesEveryIndexIncludingTheEnd) {
    std::vector<int> empty;
    CollectionExtensions::InsertRandom(&empty, 7);
    EXPECT_EQ(empty, std::vector<int>{7});

    platform::EngineRandom::InitState(1234);
    std::array<int, 3> seenAt{};
    for (int i = 0; i < 300; ++i) {
        std::vector<int> list{0, 0};
        CollectionExtensions::InsertRandom(&list, 1);
        ASSERT_EQ(list.size(), 3u);
        for (std::size_t at = 0; at < list.size(); ++at)
            if (list[at] == 1) ++seenAt[at];
    }
    for (int count : seenAt) EXPECT_GT(count, 0);

    EXPECT_THROW(CollectionExtensions::InsertRandom<int>(nullptr, 1), platform::ArgumentNullException);
}

}  // namespace
