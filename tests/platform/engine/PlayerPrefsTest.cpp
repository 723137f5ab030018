#include "platform/engine/PlayerPrefs.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/FrameDriver.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using platform::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::SetStorageFolder(dir_.Path()); }

    std::filesystem::path File() const { return dir_.Path() / "playerprefs.json"; }

    void WriteFile(const std::string& content) const {
        std::ofstream(File(), std::ios::binary) << content;
    }

    std::string ReadFile() const {
        std::ifstream in(File(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void Reload() const { PlayerPrefs::SetStorageFolder(dir_.Path()); }

    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.Path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // Each write replaces the file, so a new inode marks a new write.
    ino_t FileIdentity() const {
        struct stat info {};
        return ::stat(File().c_str(), &info) == 0 ? info.st_ino : 0;
    }

    testsupport::TempDir dir_;
};

TEST_F(PlayerPrefsTest, MissingKeysGiveTheDefaults) {
    EXPECT_FALSE(PlayerPrefs::HasKey("absent"));
    EXPECT_EQ(PlayerPrefs::GetInt("absent"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("absent", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("absent"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("absent", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("absent"), "");
    EXPECT_EQ(PlayerPrefs::GetString("absent", "fallback"), "fallback");
}

TEST_F(PlayerPrefsTest, SetGetDeleteAndDeleteAll) {
    PlayerPrefs::SetInt("count", 3);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("name", "hub");
    EXPECT_TRUE(PlayerPrefs::HasKey("count"));
    EXPECT_EQ(PlayerPrefs::GetInt("count"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "hub");

    PlayerPrefs::SetInt("count", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("count"), 4);

    PlayerPrefs::DeleteKey("count");
    PlayerPrefs::DeleteKey("never-there");
    EXPECT_FALSE(PlayerPrefs::HasKey("count"));
    EXPECT_TRUE(PlayerPrefs::HasKey("name"));

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

TEST_F(PlayerPrefsTest, ReadingAnotherKindGivesTheDefault) {
    PlayerPrefs::SetInt("int", 5);
    PlayerPrefs::SetFloat("float", 2.5f);
    PlayerPrefs::SetString("text", "12");
    EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("float", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("text", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("text", -1.0f), -1.0f);

    // Setting another kind replaces the entry.
    PlayerPrefs::SetString("int", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("int", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("int"), "now text");
}

TEST_F(PlayerPrefsTest, SavedValuesSurviveAReload) {
    const std::string awkward = "line\nbreak \"quoted\" \\ \xC3\xA9\xE2\x82\xAC";
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    PlayerPrefs::SetFloat("tenth", 0.1f);
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("inf", std::numeric_limits<float>::infinity());
    PlayerPrefs::SetFloat("-inf", -std::numeric_limits<float>::infinity());
    PlayerPrefs::SetString("text", awkward);
    PlayerPrefs::SetString("", "empty key");
    PlayerPrefs::SetString("RecentlyPlayedSaveKey", R"([{"id":"a"}])");
    PlayerPrefs::Save();

    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetFloat("tenth"), 0.1f);
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(PlayerPrefs::GetFloat("-inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(PlayerPrefs::GetString("text"), awkward);
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
    EXPECT_EQ(PlayerPrefs::GetString("RecentlyPlayedSaveKey"), R"([{"id":"a"}])");
    EXPECT_EQ(PlayerPrefs::GetString("nan", "kind kept"), "kind kept");
}

TEST_F(PlayerPrefsTest, UnsavedValuesAreNotWritten) {
    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("lost", 2);
    PlayerPrefs::DeleteKey("kept");
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("lost"));
}

TEST_F(PlayerPrefsTest, StorageFileIsInTheChosenFolder) {
    EXPECT_EQ(PlayerPrefs::StorageFile(), File());
    EXPECT_FALSE(std::filesystem::exists(File()));
    PlayerPrefs::Save();
    EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(PlayerPrefsTest, ReadsAFileWrittenBefore) {
    WriteFile(R"({"ints": {"SessionDirector": 4}, "floats": {"f": 1.5},
                  "strings": {"CacheGamesSaveKey": "[]"}})");
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("SessionDirector"), 4);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("CacheGamesSaveKey"), "[]");
}

TEST_F(PlayerPrefsTest, AnUnreadableFileIsAWarningAndAnEmptyStore) {
    for (const std::string content : {"", "not json at all", "[1, 2, 3]", "{\"ints\": {\"a\": 1"}) {
        SCOPED_TRACE(content);
        WriteFile(content);
        testsupport::ScopedLogCapture capture;
        Reload();
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        const auto entries = capture->Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].type, platform::LogType::Warning);
        EXPECT_NE(entries[0].text.find("[PlayerPrefs]"), std::string::npos);
        EXPECT_NE(entries[0].text.find(File().string()), std::string::npos);

        // The store stays usable and a save replaces the bad file.
        PlayerPrefs::SetInt("a", 1);
        PlayerPrefs::Save();
        Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    }
}

TEST_F(PlayerPrefsTest, EntriesOfTheWrongKindAreDroppedWithAWarning) {
    WriteFile(R"({"ints": {"good": 1, "fraction": 1.5, "huge": 99999999999, "text": "x"},
                  "floats": {"ok": 2, "bad": true},
                  "strings": {"s": "v", "n": 3},
                  "ignored": 1})");
    testsupport::ScopedLogCapture capture;
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("ok"), 2.0f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "v");
    for (const char* key : {"fraction", "huge", "text", "bad", "n"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(capture->CountContaining("5 entries"), 1u);
}

TEST_F(PlayerPrefsTest, SaveLeavesNoTemporaryFile) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("a", 2);
    PlayerPrefs::Save();
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"playerprefs.json"});
}

TEST_F(PlayerPrefsTest, AFailedSaveRaisesAndCleansUp) {
    std::filesystem::create_directories(File() / "occupied");
    PlayerPrefs::SetInt("a", 1);
    EXPECT_THROW(PlayerPrefs::Save(), platform::IOException);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"playerprefs.json"});
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, AnInterruptedWriteKeepsThePreviousFile) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    const auto before = ReadFile();

    // A file-size limit makes the write fail halfway, as a full disk would.
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 256;
    ::setrlimit(RLIMIT_FSIZE, &small);
    PlayerPrefs::SetString("big", std::string(4096, 'x'));
    EXPECT_THROW(PlayerPrefs::Save(), platform::IOException);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(ReadFile(), before);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"playerprefs.json"});
    PlayerPrefs::Save();
    Reload();
    EXPECT_EQ(PlayerPrefs::GetString("big").size(), 4096u);
}

TEST_F(PlayerPrefsTest, UsableFromSeveralThreads) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i) {
                PlayerPrefs::SetInt("t" + std::to_string(t) + "-" + std::to_string(i), i);
                PlayerPrefs::GetInt("t0-0");
                if (i % 25 == 0) PlayerPrefs::Save();
            }
        });
    for (auto& thread : threads) thread.join();
    PlayerPrefs::Save();
    Reload();
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(PlayerPrefs::GetInt("t" + std::to_string(t) + "-99", -1), 99);
}

TEST_F(PlayerPrefsTest, AFrameThatChangedTheStoreWritesItOnceAtItsEnd) {
    platform::FrameDriver driver;
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "two");
    PlayerPrefs::DeleteKey("missing");
    EXPECT_EQ(FileIdentity(), 0u) << "nothing is written before the frame ends";

    driver.Step();
    PlayerPrefs::Flush();
    const auto first = FileIdentity();
    ASSERT_NE(first, 0u);
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("b"), "two");

    driver.Step(3);
    PlayerPrefs::Flush();
    EXPECT_EQ(FileIdentity(), first) << "frames that change nothing write nothing";

    PlayerPrefs::DeleteKey("a");
    driver.Step();
    PlayerPrefs::Flush();
    EXPECT_NE(FileIdentity(), first);
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));

    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::Save();
    const auto saved = FileIdentity();
    driver.Step();
    PlayerPrefs::Flush();
    EXPECT_EQ(FileIdentity(), saved) << "an explicit save leaves nothing for the frame's end";
}

TEST_F(PlayerPrefsTest, ChangesFromAnotherThreadAreWrittenAtTheEndOfTheNextFrame) {
    platform::FrameDriver driver;
    std::thread([] { PlayerPrefs::SetInt("worker", 7); }).join();
    driver.Step();
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("worker"), 7);
}

TEST_F(PlayerPrefsTest, AFailedAutomaticWriteIsLoggedOnceAndKeepsTheValues) {
    platform::FrameDriver driver;
    testsupport::ScopedLogCapture log;
    std::filesystem::create_directories(File() / "occupied");
    PlayerPrefs::SetInt("a", 1);
    for (int frame = 0; frame < 3; ++frame) {
        driver.Step();
        PlayerPrefs::Flush();
    }
    ASSERT_EQ(log->Lines().size(), 1u);
    EXPECT_NE(log->Lines()[0].find("[PlayerPrefs] Could not save"), std::string::npos);

    std::filesystem::remove_all(File());
    driver.Step();
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1) << "written once the file can be written again";
}

TEST_F(PlayerPrefsTest, FramesWritesReachTheFileInOrderWithTheFramesValues) {
    platform::FrameDriver driver;
    for (int value = 1; value <= 20; ++value) {
        PlayerPrefs::SetInt("n", value);
        PlayerPrefs::SetString("s", "v" + std::to_string(value));
        driver.Step();
    }
    PlayerPrefs::SetInt("n", 21);
    driver.Step();
    PlayerPrefs::SetInt("n", 22);
    PlayerPrefs::Save();  // while the frames' writes may still be queued
    PlayerPrefs::Flush();
    EXPECT_NE(ReadFile().find("\"n\": 22"), std::string::npos) << ReadFile();
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("n"), 22) << "an older write never lands after a newer one";
    EXPECT_EQ(PlayerPrefs::GetString("s"), "v20");
    for (const auto& name : FolderEntries()) EXPECT_EQ(name, "playerprefs.json");
}

TEST_F(PlayerPrefsTest, SaveIfChangedWaitsForTheFramesWrites) {
    platform::FrameDriver driver;
    PlayerPrefs::SetInt("closing", 5);
    driver.Step();
    PlayerPrefs::SaveIfChanged();
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("closing"), 5);
}

TEST_F(PlayerPrefsTest, ACleanExitWaitsForAFramesPendingWrite) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        {
            platform::FrameDriver driver;
            PlayerPrefs::SetString("pending", std::string(1 << 20, 'x'));
            driver.Step();
        }
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    Reload();
    EXPECT_EQ(PlayerPrefs::GetString("pending").size(), 1u << 20);
}

TEST_F(PlayerPrefsTest, ACleanExitWritesWhatChangedAndAKillDoesNot) {
    for (const bool clean : {true, false}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PlayerPrefs::SetInt(clean ? "clean" : "killed", 1);
            if (clean) std::exit(0);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("clean"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("killed"));
}

}  // namespace
