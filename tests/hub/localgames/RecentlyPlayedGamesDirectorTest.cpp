#include "hub/localgames/RecentlyPlayedGamesDirector.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hub/localgames/LocalSaver.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/hub/localgames/LocalGamesTest.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using namespace std::chrono;
using hub::RecentlyPlayedGamesData;
using hub::RecentlyPlayedGamesDirector;
using hub::UtcDateTime;
using platform::PlayerPrefs;

constexpr auto Key = RecentlyPlayedGamesDirector::RecentlyPlayedSaveKey;

class RecentlyPlayedGamesDirectorTest : public localgamestest::LocalGamesTest {
protected:
    RecentlyPlayedGamesDirector MakeDirector() {
        return RecentlyPlayedGamesDirector([this] { return now_; });
    }

    void Store(const std::vector<RecentlyPlayedGamesData>& entries) const {
        hub::LocalSaver::SaveList(Key, entries);
    }

    UtcDateTime now_ = sys_days(year(2025) / 3 / 10) + hours(9);
};

TEST_F(RecentlyPlayedGamesDirectorTest, NewestFirstWithOneEntryPerId) {
    auto director = MakeDirector();
    director.Save("a@1");
    now_ += seconds(5);
    director.Save("b@1");
    now_ += seconds(5);
    director.Save("a@1");
    EXPECT_EQ(director.Get(), (std::vector<std::string>{"a@1", "b@1"}));
    EXPECT_EQ(PlayerPrefs::GetString(Key),
              R"([{"id":"a@1","Timestamp":"2025-03-10T09:00:10Z"},)"
              R"({"id":"b@1","Timestamp":"2025-03-10T09:00:05Z"}])");
    EXPECT_EQ(director.GetTime("a@1"), now_);
    EXPECT_EQ(director.GetTime("b@1"), now_ - seconds(5));
    EXPECT_EQ(director.GetTime("A@1"), std::nullopt);
}

TEST_F(RecentlyPlayedGamesDirectorTest, EntriesOlderThanThreeDaysAreDroppedAndTheListStored) {
    const auto lifetime = RecentlyPlayedGamesDirector::EntryLifetime;
    Store({{"future@1", now_ + hours(1)},
           {"fresh@1", now_ - hours(1)},
           {"exactly@1", now_ - lifetime},
           {"tick-older@1", now_ - lifetime - hub::DateTimeTicks(1)},
           {"second-older@1", now_ - lifetime - seconds(1)}});
    auto director = MakeDirector();

    EXPECT_EQ(director.GetTime("second-older@1"), std::nullopt);
    EXPECT_EQ(director.GetTime("exactly@1"), now_ - lifetime);
    EXPECT_NE(PlayerPrefs::GetString(Key).find("second-older@1"), std::string::npos);  // not yet stored

    EXPECT_EQ(director.Get(), (std::vector<std::string>{"future@1", "fresh@1", "exactly@1"}));
    const auto stored = PlayerPrefs::GetString(Key);
    EXPECT_EQ(stored.find("older@1"), std::string::npos) << stored;

    // Time goes on in a long run: the entry that was exactly three days old goes too.
    now_ += seconds(1);
    EXPECT_EQ(director.Get(), (std::vector<std::string>{"future@1", "fresh@1"}));
}

TEST_F(RecentlyPlayedGamesDirectorTest, WithoutStoredListGetIsEmptyAndStoresAnEmptyArray) {
    auto director = MakeDirector();
    EXPECT_TRUE(director.Get().empty());
    EXPECT_EQ(PlayerPrefs::GetString(Key), "[]");
}

TEST_F(RecentlyPlayedGamesDirectorTest, OldFormatIsDroppedWithAWarning) {
    PlayerPrefs::SetString(Key, "a@1;b@1");
    testsupport::ScopedLogCapture log;
    auto director = MakeDirector();
    EXPECT_TRUE(director.Get().empty());
    EXPECT_TRUE(log->Contains("Detected Old JSON version. Json is Clear! Key=RecentlyPlayedSaveKey; Body=a@1;b@1"));
    director.Save("c@1");
    EXPECT_EQ(director.Get(), std::vector<std::string>{"c@1"});
}

TEST_F(RecentlyPlayedGamesDirectorTest, RealClockTimesAreTakenWhenSaving) {
    RecentlyPlayedGamesDirector director;
    EXPECT_EQ(director.GetTime("never@1"), std::nullopt);
    const auto before = system_clock::now();
    director.Save("now@1");
    const auto after = system_clock::now();
    const auto time = director.GetTime("now@1");
    ASSERT_TRUE(time.has_value());
    // Stored times keep whole ticks of 100 ns, so they may read just below `before`.
    EXPECT_GE(*time, before - milliseconds(1));
    EXPECT_LE(*time, after);
}

TEST_F(RecentlyPlayedGamesDirectorTest, ListIsLoadedOnceAndSurvivesARestart) {
    auto director = MakeDirector();
    director.Save("a@1");
    // Written behind the director's back: it keeps what it loaded.
    PlayerPrefs::SetString(Key, "[]");
    EXPECT_EQ(director.Get(), std::vector<std::string>{"a@1"});

    ReloadPrefs();
    EXPECT_EQ(MakeDirector().Get(), std::vector<std::string>{"a@1"});
}

}  // namespace
