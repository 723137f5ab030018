/*
 * Checks how hub settings are read from a file or from JSON text, which defaults fill the gaps,
 * and which input is refused with an exception. The shipped file in the resources folder is itself
 * under test, so changing its values means changing the expectations here. One settings object is
 * shared process-wide, and the test that replaces it resets it before and after.
 */
#include "hub/core/HubSettings.h"

#include <gtest/gtest.h>

#include "platform/scene/Resources.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Exception.h"

using hub::HubSettings;

TEST(HubSettingsTest, TheShippedFileHoldsTheBuildValues) {
    const auto settings = HubSettings::Load(platform::Resources::Folder() / HubSettings::FileName);
    EXPECT_DOUBLE_EQ(settings.DownloadTimeoutSeconds(), 15.0);
    EXPECT_DOUBLE_EQ(settings.HttpTimeoutSeconds(), 50.0);
    // 16 << 20 is 16,777,216 bytes (16 MiB), and 1 << 30 below is 1 GiB.
    EXPECT_EQ(settings.MaxTextDownloadBytes(), 16u << 20);
    EXPECT_EQ(settings.MaxTextureDownloadBytes(), 16u << 20);
    EXPECT_EQ(settings.MaxFileDownloadBytes(), 1u << 30);
    // rfind with position 0 can match only at the start, so a result of 0 means the address begins
    // with the https scheme.
    EXPECT_EQ(settings.ConnectivityProbeUrl().rfind("https://", 0), 0u);
    const auto& token = settings.StatisticsToken();
    EXPECT_EQ(token.size(), 16u);
    EXPECT_TRUE(std::all_of(token.begin(), token.end(), [](unsigned char c) {
        return std::isdigit(c) || std::islower(c);
    }));
    // Stops here on a wrong size, since the loop would pass on an empty list without checking
    // anything.
    ASSERT_EQ(settings.BackendCandidates().size(), 4u);
    for (const auto& candidate : settings.BackendCandidates()) EXPECT_EQ(candidate.rfind("https://", 0), 0u);
    EXPECT_EQ(settings.RemoteConfigValues(), "RemoteConfig.json");
    EXPECT_GT(settings.RemoteConfigReadyTimeoutSeconds(), 0.0);
    EXPECT_FALSE(settings.AllowPlainHttpContent());
    ASSERT_EQ(settings.LimitedGames().size(), 3u);
    for (const auto& game : settings.LimitedGames()) {
        EXPECT_EQ(game.gameUrl.rfind("https://", 0), 0u);
        EXPECT_FALSE(game.bundle.empty());
    }
}

// Both levels are checked: the member must be an array and its elements objects. A record may
// leave out gameUrl.
TEST(HubSettingsTest, LimitedGamesMustBeAListOfRecords) {
    EXPECT_THROW(HubSettings::FromJson(R"({"LimitedGames": {"name": "x"}})"), platform::FormatException);
    EXPECT_THROW(HubSettings::FromJson(R"({"LimitedGames": ["x"]})"), platform::FormatException);
    const auto settings = HubSettings::FromJson(R"({"LimitedGames": [{"name": "One", "bundle": "com.one"}]})");
    ASSERT_EQ(settings.LimitedGames().size(), 1u);
    EXPECT_EQ(settings.LimitedGames()[0].bundle, "com.one");
}

TEST(HubSettingsTest, MissingMembersKeepTheirDefaults) {
    const auto settings = HubSettings::FromJson(R"({"HttpTimeoutSeconds": 2.5, "Unknown": true})");
    EXPECT_DOUBLE_EQ(settings.HttpTimeoutSeconds(), 2.5);
    EXPECT_DOUBLE_EQ(settings.DownloadTimeoutSeconds(), 15.0);
    EXPECT_EQ(settings.MaxTextDownloadBytes(), 16u << 20);
    EXPECT_EQ(settings.StatisticsToken(), "");
    EXPECT_TRUE(settings.BackendCandidates().empty());
}

TEST(HubSettingsTest, RefusesTextThatIsNoSettingsObject) {
    EXPECT_THROW(HubSettings::FromJson("not json"), platform::FormatException);
    EXPECT_THROW(HubSettings::FromJson("[1]"), platform::FormatException);
    EXPECT_THROW(HubSettings::FromJson(R"({"BackendCandidates": "https://one"})"), platform::FormatException);
    EXPECT_THROW(HubSettings::Load("/no/such/HubSettings.json"), platform::FileNotFoundException);
}

TEST(HubSettingsTest, CurrentIsReadOnceAndCanBeReplaced) {
    // Another test in the process may have used the shared settings already, so start from the
    // file.
    HubSettings::ResetCurrent();
    EXPECT_EQ(HubSettings::Current().StatisticsToken().size(), 16u);
    // auto makes a copy, so the new timeout has no effect on Current until SetCurrent stores it.
    auto changed = HubSettings::Current();
    changed.SetDownloadTimeoutSeconds(0.25);
    HubSettings::SetCurrent(changed);
    EXPECT_DOUBLE_EQ(HubSettings::Current().DownloadTimeoutSeconds(), 0.25);
    HubSettings::ResetCurrent();
    EXPECT_DOUBLE_EQ(HubSettings::Current().DownloadTimeoutSeconds(), 15.0);
}

TEST(HubSettingsTest, OneServerServesTheApiAccountsStatisticsAndRemoteValues) {
    // A trailing slash is kept in the addresses, but must not become a double slash in the path of
    // the remote values.
    for (const std::string address : {"http://127.0.0.1:8080", "http://127.0.0.1:8080/"}) {
        hub::HubSettings settings;
        settings.UseOneServer(address);
        EXPECT_EQ(settings.BackendCandidates(), std::vector<std::string>{address});
        EXPECT_EQ(settings.AccountServerUrl(), address);
        EXPECT_EQ(settings.StatisticsHost(), address);
        EXPECT_EQ(settings.RemoteConfigValues(), "http://127.0.0.1:8080/remote-config.json") << address;
    }
}
