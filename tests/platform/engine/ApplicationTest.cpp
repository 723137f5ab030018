#include "platform/engine/Application.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace {

using platform::Application;
using platform::NetworkReachability;

// Sets (or unsets) an environment variable for one test and puts it back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (previous_)
            ::setenv(name_, previous_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::Reset(); }
    void TearDown() override { Application::Reset(); }
};

TEST_F(ApplicationTest, StartsWithTheDefaults) {
    EXPECT_EQ(Application::Identifier(), "com.brindlecove.hub");
    EXPECT_EQ(Application::Version(), "1.0.0");
    EXPECT_FALSE(Application::IsEditor());
    EXPECT_FALSE(Application::IsBatchMode());
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    EXPECT_EQ(Application::InternetReachability(),
              NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(ApplicationTest, SettingsHoldUntilReset) {
    Application::SetIdentifier("com.example.game");
    Application::SetVersion("2.3.4");
    Application::SetBatchMode(true);
    Application::SetTargetFrameRate(30);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::Identifier(), "com.example.game");
    EXPECT_EQ(Application::Version(), "2.3.4");
    EXPECT_TRUE(Application::IsBatchMode());
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);

    Application::Reset();
    EXPECT_EQ(Application::Identifier(), "com.brindlecove.hub");
    EXPECT_EQ(Application::TargetFrameRate(), -1);
}

TEST_F(ApplicationTest, ReachabilityNamesAndNumbers) {
    EXPECT_EQ(static_cast<int>(NetworkReachability::NotReachable), 0);
    EXPECT_EQ(static_cast<int>(NetworkReachability::ReachableViaCarrierDataNetwork), 1);
    EXPECT_EQ(static_cast<int>(NetworkReachability::ReachableViaLocalAreaNetwork), 2);
    EXPECT_EQ(platform::ToString(NetworkReachability::ReachableViaCarrierDataNetwork),
              "ReachableViaCarrierDataNetwork");
}

TEST_F(ApplicationTest, PersistentDataFolderFollowsTheUserDataDirectory) {
    testsupport::TempDir home;
    testsupport::TempDir xdg;
    const ScopedEnv homeEnv("HOME", home.Path().string());
    Application::SetIdentifier("com.example.game");
    {
        const ScopedEnv xdgEnv("XDG_DATA_HOME", xdg.Path().string());
        EXPECT_EQ(Application::PersistentDataPath(), xdg.Path() / "com.example.game");
    }
    for (const std::optional<std::string>& xdgValue :
         {std::optional<std::string>(), std::optional<std::string>("relative/data")}) {
        const ScopedEnv xdgEnv("XDG_DATA_HOME", xdgValue);
        EXPECT_EQ(Application::PersistentDataPath(),
                  home.Path() / ".local" / "share" / "com.example.game");
    }
}

TEST_F(ApplicationTest, PersistentDataFolderIsCreatedWhenAskedFor) {
    testsupport::TempDir dir;
    const auto folder = dir.Path() / "nested" / "data";
    Application::SetPersistentDataPath(folder);
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(Application::PersistentDataPath(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(ApplicationTest, StreamingAssetsFolderDefaultsBesideTheExecutable) {
    const ScopedEnv env("HUB_STREAMING_ASSETS", std::nullopt);
    const auto exe = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(Application::StreamingAssetsPath(), exe.parent_path() / "assets" / "streaming");
}

TEST_F(ApplicationTest, StreamingAssetsFolderFromEnvironmentThenSetting) {
    const ScopedEnv env("HUB_STREAMING_ASSETS", "/opt/hub/streaming");
    EXPECT_EQ(Application::StreamingAssetsPath(), "/opt/hub/streaming");
    Application::SetStreamingAssetsPath("/srv/assets");
    EXPECT_EQ(Application::StreamingAssetsPath(), "/srv/assets");
    Application::SetStreamingAssetsPath({});
    EXPECT_EQ(Application::StreamingAssetsPath(), "/opt/hub/streaming");
}

}  // namespace

TEST_F(ApplicationTest, FocusChangesAreAnnouncedOnce) {
    std::vector<bool> changes;
    const auto subscription = Application::FocusChanged().Add([&](bool focused) { changes.push_back(focused); });
    EXPECT_TRUE(Application::IsFocused());
    Application::SetFocused(true);
    Application::SetFocused(false);
    Application::SetFocused(false);
    Application::SetFocused(true);
    Application::FocusChanged().Remove(subscription);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    Application::SetFocused(false);
    Application::Reset();
    EXPECT_TRUE(Application::IsFocused());
}
