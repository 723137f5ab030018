#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "hub/catalog/IHubCatalogDirector.h"
#include "hub/catalog/IHubCategoryDirector.h"
#include "hub/catalog/ISpriteLazyLoaderDirector.h"
#include "hub/hosting/IWebGameProvider.h"
#include "hub/localgames/IRecentlyPlayedGamesDirector.h"
#include "hub/runtime/ExternalGameState.h"
#include "hub/runtime/MenuState.h"
#include "hub/runtime/NativeGameState.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/support/RawHttpClient.h"
#include "tests/hub/runtime/RealHubFixture.h"

namespace runtimetest {

namespace {

constexpr const char* NativeBundle = "com.demohub.gemgarden";
constexpr const char* OutsideBundle = "com.playgama.bubblepath";
constexpr const char* ArchivePath = "/games/com.demohub.gemgarden.zip";

std::size_t CountOf(const std::vector<std::string>& targets, const std::string& target) {
    return static_cast<std::size_t>(std::count(targets.begin(), targets.end(), target));
}

bool Contains(const std::vector<std::string>& items, const std::string& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

class HubEndToEndTest : public RealHubFixture {
protected:
    // Boots a run to the menu with its home rows.
    void BootToMenu() {
        StartRun();
        ASSERT_TRUE(RunUntilState<hub::MenuState>()) << ::testing::PrintToString(Transitions());
        ASSERT_FALSE(Scene().Resolve<hub::IHubCatalogDirector>()->Container().empty());
    }

    // Opens the demo game from the catalog and waits for its page to report in.
    void OpenNativeGame() {
        const auto game = Game(NativeBundle);
        ASSERT_TRUE(game);
        Fsm().LoadGame(game);
        ASSERT_TRUE(RunUntilState<hub::NativeGameState>()) << ::testing::PrintToString(Transitions());
        ASSERT_TRUE(RunUntil([&] { return GameHeard("Ping;") || GameHeard("11;"); }))
            << ::testing::PrintToString(gameLines_);
    }

    void CloseNativeGame() {
        ClickGameButton(4);
        ASSERT_TRUE(RunUntilState<hub::MenuState>());
        scope_.Step();
        EXPECT_EQ(GameView(), nullptr);
    }

    std::string Recent() const {
        const auto ids = Scene().Resolve<hub::IRecentlyPlayedGamesDirector>()->Get();
        return ids.empty() ? std::string() : ids.front();
    }
};

TEST_F(HubEndToEndTest, TheMainRoad) {
    BootToMenu();
    Picture("mainroad-1-home");
    const auto& rows = Scene().Resolve<hub::IHubCatalogDirector>()->Container();
    EXPECT_EQ(rows.size(), 3u) << "the demo catalog's home rows";
    auto icons = Scene().Resolve<hub::ISpriteLazyLoaderDirector>();
    for (const auto& game : rows.front()->games) icons->LoadSprite(game->ImageUri);
    EXPECT_TRUE(RunUntil([&] {
        return std::all_of(rows.front()->games.begin(), rows.front()->games.end(),
                           [&](const auto& game) { return icons->HasLoadedSprite(game->ImageUri); });
    })) << "the first row's icons";

    const auto& categories = Scene().Resolve<hub::IHubCategoryDirector>()->Categories();
    EXPECT_EQ(categories.size(), 4u) << "the demo categories";

    OpenNativeGame();
    EXPECT_EQ(CountOf(backend_->Requests(), ArchivePath), 1u) << "downloaded once";
    EXPECT_TRUE(log_->Contains("Active state: NativeGameState"));
    ASSERT_NE(GameView(), nullptr);
    EXPECT_EQ(GameView()->Url().rfind("http://localhost:", 0), 0u) << "served by the in-app server: "
                                                                  << GameView()->Url();
    Picture("mainroad-2-game");

    ClickGameButton(0);
    ASSERT_TRUE(RunUntil([&] { return platform::PlayerPrefs::GetString(std::string(NativeBundle) + "_demo_value") == "saved 1"; }));
    ClickGameButton(1);
    EXPECT_TRUE(RunUntil([&] { return GameHeard("LoadSavableValue;saved 1") || GameHeard("4;saved 1"); }))
        << ::testing::PrintToString(gameLines_);

    ClickGameButton(2);
    ASSERT_TRUE(RunUntil([] {
        const auto* panel = platform::SceneObject::Find("SimulatedAdPanel");
        return panel && platform::SceneObject::Find("CloseButton");
    })) << ::testing::PrintToString(gameLines_);
    Picture("mainroad-3-rewarded-ad");
    ASSERT_TRUE(RunUntil([&] {
        Tap("CloseButton");
        return platform::SceneObject::Find("SimulatedAdPanel") == nullptr;
    }));
    EXPECT_TRUE(RunUntil([&] { return GameHeard("ShowRewardedAd;Success") || GameHeard("6;Success"); }))
        << ::testing::PrintToString(gameLines_);
    Picture("mainroad-4-after-ad");

    CloseNativeGame();
    EXPECT_EQ(Recent().rfind(NativeBundle, 0), 0u) << Recent();
    Picture("mainroad-5-back-home");

    const auto outside = Game(OutsideBundle);
    ASSERT_TRUE(outside);
    Fsm().LoadGame(outside);
    ASSERT_TRUE(RunUntilState<hub::ExternalGameState>());
    ASSERT_TRUE(RunUntil([&] { return GameView() && GameView()->Url() == outside->GameUri; }));
    Picture("mainroad-6-outside-game");
    Scene().Resolve<hub::IWebGameProvider>()->Close();
    ASSERT_TRUE(RunUntilState<hub::MenuState>());
    scope_.Step();
    EXPECT_EQ(GameView(), nullptr);
    Picture("mainroad-7-home-again");

    EXPECT_EQ(Transitions(), (std::vector<std::string>{"BootState", "MenuState", "LoadState", "NativeGameLaunchState",
                                                       "NativeGameState", "MenuState", "LoadState",
                                                       "ExternalGameLaunchState", "ExternalGameState", "MenuState"}));
}

TEST_F(HubEndToEndTest, ASecondRunOnTheSameDataOpensTheCachedGameWithoutADownload) {
    BootToMenu();
    OpenNativeGame();
    ClickGameButton(0);
    ASSERT_TRUE(RunUntil([&] { return platform::PlayerPrefs::GetString(std::string(NativeBundle) + "_demo_value") == "saved 1"; }));
    CloseNativeGame();
    EndRun();
    ASSERT_EQ(CountOf(backend_->Requests(), ArchivePath), 1u);

    gameLines_.clear();
    BootToMenu();
    EXPECT_EQ(Recent().rfind(NativeBundle, 0), 0u) << "the recently played row survives: " << Recent();
    Picture("second-run-home");
    OpenNativeGame();
    EXPECT_EQ(CountOf(backend_->Requests(), ArchivePath), 1u) << "the cached copy opened";
    ClickGameButton(1);
    EXPECT_TRUE(RunUntil([&] { return GameHeard("LoadSavableValue;saved 1") || GameHeard("4;saved 1"); }))
        << "the first run's save: " << ::testing::PrintToString(gameLines_);
    Picture("second-run-cached-game");
}

TEST_F(HubEndToEndTest, WithTheBackendGoneTheBootOffersARetryThatBootsOnceItIsBack) {
    const int port = backend_->Port();
    backend_->Stop();
    StartRun();
    ASSERT_TRUE(RunUntil([] { return Contains(OpenWindows(), "LoadErrorWindow"); }))
        << ::testing::PrintToString(OpenWindows());
    Picture("backend-gone-load-error");

    backend_->Start(port);
    ASSERT_TRUE(Tap("RetryButton"));
    ASSERT_TRUE(RunUntilState<hub::MenuState>()) << ::testing::PrintToString(Transitions());
    EXPECT_FALSE(Contains(OpenWindows(), "LoadErrorWindow"));
    EXPECT_FALSE(Scene().Resolve<hub::IHubCatalogDirector>()->Container().empty());
    Picture("backend-back-home");
}

TEST_F(HubEndToEndTest, AFailingCatalogPageShowsTheErrorWindowAndItsRetryLoadsTheRows) {
    backend_->AddFault(hub::BackendFault::Parse("/catalog=500"));
    StartRun();
    ASSERT_TRUE(RunUntil([] { return Contains(OpenWindows(), "LoadErrorWindow"); }))
        << ::testing::PrintToString(OpenWindows());
    EXPECT_TRUE(log_->Contains("Hub Failed!"));
    Picture("catalog-fault-load-error");

    backend_->ClearFaults();
    ASSERT_TRUE(Tap("RetryButton"));
    ASSERT_TRUE(RunUntilState<hub::MenuState>()) << ::testing::PrintToString(Transitions());
    EXPECT_EQ(Scene().Resolve<hub::IHubCatalogDirector>()->Container().size(), 3u);
    Picture("catalog-fault-retried-home");
}

TEST_F(HubEndToEndTest, EndingTheRunMidGameReleasesTheGamesServerAndViewAndKeepsTheSave) {
    BootToMenu();
    OpenNativeGame();
    ClickGameButton(0);
    ASSERT_TRUE(RunUntil([&] { return platform::PlayerPrefs::GetString(std::string(NativeBundle) + "_demo_value") == "saved 1"; }));
    const std::string url = GameView()->Url();
    const auto port = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    ASSERT_TRUE(testsupport::RawHttpClient::CanConnect(port)) << url;

    // What the program does when its window is closed.
    EndRun();
    EXPECT_FALSE(testsupport::RawHttpClient::CanConnect(port)) << "the game's server port is free";
    EXPECT_EQ(GameView(), nullptr);
    std::ifstream prefs(root_.Path() / "persistent" / "playerprefs.json");
    const std::string saved((std::istreambuf_iterator<char>(prefs)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("saved 1"), std::string::npos) << saved;
}

}  // namespace

}  // namespace runtimetest
