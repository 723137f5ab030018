#include "hub/runtime/SessionDirector.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>

#include "platform/engine/PlayerPrefs.h"
#include "tests/support/TempDir.h"

namespace {

using hub::SessionDirector;

class SessionDirectorTest : public ::testing::Test {
protected:
    void SetUp() override { platform::PlayerPrefs::SetStorageFolder(dir.Path()); }
    void TearDown() override { platform::PlayerPrefs::SetStorageFolder({}); }

    // A run of the app in its own process, sharing only the stored preferences.
    void RunInAnotherProcess() {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            platform::PlayerPrefs::SetStorageFolder(dir.Path());
            SessionDirector run;
            _exit(run.Counts() == 0 && !run.IsFirst() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the first run counts nothing before it";
    }

    testsupport::TempDir dir;
};

TEST_F(SessionDirectorTest, CountsRunsAcrossProcesses) {
    RunInAnotherProcess();
    platform::PlayerPrefs::SetStorageFolder(dir.Path());  // read what the other process saved

    SessionDirector second;
    EXPECT_EQ(second.Counts(), 1);
    EXPECT_TRUE(second.IsFirst());
    EXPECT_EQ(platform::PlayerPrefs::GetInt("SessionDirector"), 2);
}

TEST_F(SessionDirectorTest, EachRunHasItsOwnWellFormedId) {
    SessionDirector first;
    SessionDirector second;
    EXPECT_NE(first.Id(), second.Id());
    EXPECT_EQ(first.Id(), first.Id());
    const std::string& id = first.Id();
    ASSERT_EQ(id.size(), 36u);
    for (std::size_t i = 0; i < id.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(id[i], '-') << id;
        else
            EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(id[i])) &&
                        !std::isupper(static_cast<unsigned char>(id[i])))
                << id;
    }
}

TEST_F(SessionDirectorTest, RateUsFlagIsStoredAsOneOrZero) {
    SessionDirector run;
    EXPECT_FALSE(run.IsRateUsView());
    run.SetIsRateUsView(true);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("RateUsView"), 1);
    platform::PlayerPrefs::Save();
    platform::PlayerPrefs::SetStorageFolder(dir.Path());
    EXPECT_TRUE(SessionDirector().IsRateUsView());
    run.SetIsRateUsView(false);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("RateUsView"), 0);
}

}  // namespace
