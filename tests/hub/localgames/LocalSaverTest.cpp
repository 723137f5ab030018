#include "hub/localgames/LocalSaver.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hub/localgames/LocalGameFolder.h"
#include "hub/localgames/RecentlyPlayedGamesData.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/hub/localgames/LocalGamesTest.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using hub::LocalGameFolder;
using hub::LocalSaver;
using hub::RecentlyPlayedGamesData;
using platform::PlayerPrefs;

constexpr const char* Key = "ListKey";

class LocalSaverTest : public localgamestest::LocalGamesTest {};

const std::vector<LocalGameFolder> TwoFolders{
    {"com.cove.tides@1.0", "/data/com.cove.tides@1.0", "com.cove.tides@1.0", "com.cove.tides@1.0", 1234},
    {"com.cove.kelp@2.1", "/data/com.cove.kelp@2.1", "com.cove.kelp@2.1", "com.cove.kelp@2.1", 0},
};

TEST_F(LocalSaverTest, SavesCompactArraysWithMembersInDeclarationOrder) {
    LocalSaver::SaveList(Key, TwoFolders);
    EXPECT_EQ(PlayerPrefs::GetString(Key),
              R"([{"id":"com.cove.tides@1.0","absolutePath":"/data/com.cove.tides@1.0",)"
              R"("relativePath":"com.cove.tides@1.0","folderName":"com.cove.tides@1.0","size":1234},)"
              R"({"id":"com.cove.kelp@2.1","absolutePath":"/data/com.cove.kelp@2.1",)"
              R"("relativePath":"com.cove.kelp@2.1","folderName":"com.cove.kelp@2.1","size":0}])");
    EXPECT_EQ(LocalSaver::LoadList<LocalGameFolder>(Key), TwoFolders);

    LocalSaver::SaveList(Key, std::vector<LocalGameFolder>{});
    EXPECT_EQ(PlayerPrefs::GetString(Key), "[]");
}

TEST_F(LocalSaverTest, DateTimesAreIsoUtcTextsWithUpToSevenFractionDigits) {
    using namespace std::chrono;
    const hub::UtcDateTime base = sys_days(year(2024) / 5 / 1) + hours(12) + minutes(30);
    LocalSaver::SaveList(Key, std::vector<RecentlyPlayedGamesData>{
                                  {"a@1", base + hub::DateTimeTicks(1234567)},
                                  {"b@1", base + milliseconds(250)},
                                  {"c@1", base}});
    EXPECT_EQ(PlayerPrefs::GetString(Key),
              R"([{"id":"a@1","Timestamp":"2024-05-01T12:30:00.1234567Z"},)"
              R"({"id":"b@1","Timestamp":"2024-05-01T12:30:00.25Z"},)"
              R"({"id":"c@1","Timestamp":"2024-05-01T12:30:00Z"}])");
    const auto loaded = LocalSaver::LoadList<RecentlyPlayedGamesData>(Key);
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[0].Timestamp, base + hub::DateTimeTicks(1234567));
    EXPECT_EQ(loaded[1].Timestamp, base + milliseconds(250));
}

TEST_F(LocalSaverTest, InstantsPastTheYearRangeAreKeptAtItsEndsSoTheListReadsBack) {
    struct Case {
        const char* stored;
        const char* rewritten;
    };
    const Case cases[] = {
        {"0000-01-01T00:30:00+01:00", "0000-01-01T00:00:00Z"},
        {"9999-12-31T23:30:00-01:00", "9999-12-31T23:59:59.9999999Z"},
        {"9999-12-31T23:59:59.9999999Z", "9999-12-31T23:59:59.9999999Z"},
        {"2024-05-01T12:30:00+02:00", "2024-05-01T10:30:00Z"},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetString(Key, std::string(R"([{"id":"a@1","Timestamp":")") + c.stored + "\"}]");
        auto loaded = LocalSaver::LoadList<RecentlyPlayedGamesData>(Key);
        ASSERT_EQ(loaded.size(), 1u) << c.stored;
        LocalSaver::SaveList(Key, loaded);
        EXPECT_EQ(PlayerPrefs::GetString(Key),
                  std::string(R"([{"id":"a@1","Timestamp":")") + c.rewritten + "\"}]")
            << c.stored;
        EXPECT_EQ(LocalSaver::LoadList<RecentlyPlayedGamesData>(Key).size(), 1u) << c.stored;
    }

    using namespace std::chrono;
    const hub::UtcDateTime farFuture = sys_days(year(12000) / 1 / 1);
    const hub::UtcDateTime farPast = sys_days(year(-5) / 1 / 1);
    LocalSaver::SaveList(Key, std::vector<RecentlyPlayedGamesData>{{"f@1", farFuture}, {"p@1", farPast}});
    const auto loaded = LocalSaver::LoadList<RecentlyPlayedGamesData>(Key);
    ASSERT_EQ(loaded.size(), 2u) << "what is written always reads back";
    EXPECT_EQ(loaded[0].Timestamp, hub::MaxIsoDateTime());
    EXPECT_EQ(loaded[1].Timestamp, hub::MinIsoDateTime());
}

TEST_F(LocalSaverTest, ReadsMembersInAnyOrderAndIgnoresUnknownOnes) {
    PlayerPrefs::SetString(Key, R"( [{"size":7,"extra":[1,2],"id":"x@1","folderName":null},{}])");
    const auto loaded = LocalSaver::LoadList<LocalGameFolder>(Key);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0], (LocalGameFolder{"x@1", "", "", "", 7}));
    EXPECT_EQ(loaded[1], LocalGameFolder{});

    PlayerPrefs::SetString(Key, R"([{"id":"a@1","Timestamp":"2024-05-01T14:30:00+02:00"}])");
    using namespace std::chrono;
    EXPECT_EQ(LocalSaver::LoadList<RecentlyPlayedGamesData>(Key).at(0).Timestamp,
              sys_days(year(2024) / 5 / 1) + hours(12) + minutes(30));
}

TEST_F(LocalSaverTest, AbsentKeyAndBlankPrefixedEmptyListAreEmptyWithoutWarning) {
    testsupport::ScopedLogCapture log;
    EXPECT_TRUE(LocalSaver::LoadList<LocalGameFolder>(Key).empty());
    PlayerPrefs::SetString(Key, " \n\t[]");
    EXPECT_TRUE(LocalSaver::LoadList<LocalGameFolder>(Key).empty());
    EXPECT_TRUE(PlayerPrefs::HasKey(Key));
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(LocalSaverTest, OldFormatIsDroppedWithOneWarning) {
    PlayerPrefs::SetString(Key, R"({"games":["a"]})");
    testsupport::ScopedLogCapture log;
    EXPECT_TRUE(LocalSaver::LoadList<LocalGameFolder>(Key).empty());
    EXPECT_FALSE(PlayerPrefs::HasKey(Key));
    ASSERT_EQ(log->Entries().size(), 1u);
    EXPECT_EQ(log->Entries()[0].type, platform::LogType::Warning);
    EXPECT_EQ(log->Entries()[0].text,
              R"(Detected Old JSON version. Json is Clear! Key=ListKey; Body={"games":["a"]})");

    EXPECT_TRUE(LocalSaver::LoadList<LocalGameFolder>(Key).empty());
    EXPECT_EQ(log->Entries().size(), 1u);
}

// A broken list must not fail every later start of the app.
TEST_F(LocalSaverTest, ListThatDoesNotReadAsRecordsIsDroppedWithAWarning) {
    const char* broken[] = {
        R"([{"id":"a@1",)",                         // not JSON
        R"([] trailing)",                           // not only JSON
        R"([{"id":"a@1","size":"big"}])",           // wrong member kind
        R"([{"id":"a@1","size":1.5}])",             // not an integer
        R"([{"id":7}])",                            // number for a text
        R"([null])",                                // not a record
        R"([[1,2]])",                               // not a record
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        PlayerPrefs::SetString(Key, text);
        testsupport::ScopedLogCapture log;
        std::vector<LocalGameFolder> loaded{LocalGameFolder{}};
        EXPECT_NO_THROW(loaded = LocalSaver::LoadList<LocalGameFolder>(Key));
        EXPECT_TRUE(loaded.empty());
        EXPECT_FALSE(PlayerPrefs::HasKey(Key));
        ASSERT_EQ(log->Entries().size(), 1u);
        EXPECT_EQ(log->Entries()[0].type, platform::LogType::Warning);
        EXPECT_TRUE(log->Contains("Detected broken JSON list. Json is Clear! Key=ListKey;"));
        EXPECT_TRUE(log->Contains(std::string("Body=") + text));
    }
    PlayerPrefs::SetString(Key, R"([{"id":"a@1","Timestamp":"yesterday"}])");
    testsupport::ScopedLogCapture log;
    EXPECT_TRUE(LocalSaver::LoadList<RecentlyPlayedGamesData>(Key).empty());
    EXPECT_TRUE(log->Contains("is not an ISO 8601 date-time"));
}

TEST_F(LocalSaverTest, DeleteListRemovesTheKey) {
    LocalSaver::SaveList(Key, TwoFolders);
    LocalSaver::DeleteList(Key);
    EXPECT_FALSE(PlayerPrefs::HasKey(Key));
    EXPECT_TRUE(LocalSaver::LoadList<LocalGameFolder>(Key).empty());
}

// A saved list is on disk at once: a process that saves and dies without any
// clean-up leaves it for the next process.
TEST_F(LocalSaverTest, SavedListSurvivesTheEndOfTheProcess) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        LocalSaver::SaveList(Key, TwoFolders);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_FALSE(PlayerPrefs::HasKey(Key));  // this process has not read the file again
    ReloadPrefs();
    EXPECT_EQ(LocalSaver::LoadList<LocalGameFolder>(Key), TwoFolders);
}

}  // namespace
