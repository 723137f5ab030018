/*
 * Plays the hub the way a person does: it taps tiles, tabs and buttons, runs frames and then reads
 * the result from the open windows, the shown tiles, the stored values and the backend's request
 * log. The fixture adds steps for reaching the menu, opening and closing the demo game and sending
 * statistics, on top of the run control it inherits. A test may start and end several runs over
 * the same data folder and backend, and comparing what each run left there is how caching, saves
 * and pending statistics are checked. Because work finishes some frames after a tap, nearly every
 * step is followed by a wait on a condition.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "hub/catalog/IHubCatalogDirector.h"
#include "hub/core/ISessionDirector.h"
#include "hub/localgames/IRecentlyPlayedGamesDirector.h"
#include "hub/runtime/ExternalGameState.h"
#include "hub/runtime/MenuState.h"
#include "hub/runtime/NativeGameState.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/scene/Screen.h"
#include "platform/ui/PointerDriver.h"
#include "tests/support/RawHttpClient.h"
#include "tests/support/ScreenshotReading.h"
#include "tests/hub/runtime/RealHubFixture.h"

namespace runtimetest {

namespace {

constexpr const char* NativeBundle = "com.demohub.gemgarden";
constexpr const char* OutsideBundle = "com.playgama.bubblepath";
// Counted in the backend's request log: the count staying at 1 over two runs is the proof that the
// second one used its cached copy.
constexpr const char* ArchivePath = "/games/com.demohub.gemgarden.zip";

// Counts exact matches only; a target followed by a query string would not be counted.
std::size_t CountOf(const std::vector<std::string>& targets, const std::string& target) {
    return static_cast<std::size_t>(std::count(targets.begin(), targets.end(), target));
}

bool Contains(const std::vector<std::string>& items, const std::string& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// The steps that use ASSERT_ return void because a fatal assertion returns from the function it
// stands in.
class HubEndToEndTest : public RealHubFixture {
protected:
    // Boots a run to the menu with its home rows.
    void BootToMenu() {
        // Can be called again after EndRun; the tests of a second run rely on that to boot over
        // the data the first one left.
        StartRun();
        ASSERT_TRUE(RunUntilState<hub::MenuState>()) << ::testing::PrintToString(Transitions());
        ASSERT_FALSE(Scene().Resolve<hub::IHubCatalogDirector>()->Container().empty());
    }

    // Opens the demo game from its home tile and waits for its page to report in.
    void OpenNativeGame() {
        // The tile may appear some frames after the menu state does, so it is waited for before
        // the tap.
        ASSERT_TRUE(RunUntil([] { return Tile(NativeBundle) != nullptr; })) << ::testing::PrintToString(ShownTiles());
        ASSERT_TRUE(TapTile(NativeBundle));
        WaitForNativeGame();
    }

    void WaitForNativeGame() {
        ASSERT_TRUE(RunUntilState<hub::NativeGameState>()) << ::testing::PrintToString(Transitions());
        // Being in the game state does not yet mean that the page can answer, so this also waits
        // for a first reply. The line may carry the command's name or its number, and either one
        // is accepted.
        ASSERT_TRUE(RunUntil([&] { return GameHeard("Ping;") || GameHeard("11;"); }))
            << ::testing::PrintToString(gameLines_);
    }

    // Button 4 is the demo page's Close. The view is checked one frame after the menu is back, as
    // its object may outlast the state change.
    void CloseNativeGame() {
        ClickGameButton(4);
        ASSERT_TRUE(RunUntilState<hub::MenuState>());
        scope_.Step();
        EXPECT_EQ(GameView(), nullptr);
    }

    // One drag up on the home list, as a person scrolls to the rows below.
    void ScrollHomeDown() {
        platform::PointerDriver pointer(&scope_.Frames());
        // The drag runs along the middle of the screen from 0.3 to 0.6 of its height. On a 400 by
        // 1000 screen that is from (200, 300) to (200, 600); y grows upwards, so this moves the
        // list up.
        const float x = static_cast<float>(platform::Screen::Width()) / 2;
        const float bottom = static_cast<float>(platform::Screen::Height()) * 0.3f;
        pointer.Drag({x, bottom}, {x, bottom * 2}, 10);
    }

    // Gives an empty string when nothing has been played. The tests compare only the start of the
    // entry with a bundle, using rfind(bundle, 0) == 0.
    std::string Recent() const {
        const auto ids = Scene().Resolve<hub::IRecentlyPlayedGamesDirector>()->Get();
        return ids.empty() ? std::string() : ids.front();
    }

    std::string SessionId() const { return Scene().Resolve<hub::ISessionDirector>()->Id(); }

    // The statistics records waiting in the data folder, keyed by field name.
    std::vector<nlohmann::json> PendingRecords() const {
        // Each line of the file is one JSON object. A file that does not exist gives an empty
        // list, while a line that is not valid JSON makes parse throw and fails the test.
        std::vector<nlohmann::json> records;
        std::ifstream file(root_.Path() / "persistent" / "CoreEvents.txt");
        for (std::string line; std::getline(file, line);)
            if (!line.empty()) records.push_back(nlohmann::json::parse(line));
        return records;
    }

    std::set<std::string> PendingIds() const {
        std::set<std::string> ids;
        // This file says eventId where the records sent to the server say event_id, so the two
        // sides are compared by value under different keys.
        for (const auto& record : PendingRecords()) ids.insert(record.value("eventId", ""));
        return ids;
    }

    // The records the statistics server got in its batches from `firstBatch` on, keyed by wire name.
    std::vector<nlohmann::ordered_json> Received(std::size_t firstBatch = 0) const {
        std::vector<nlohmann::ordered_json> records;
        const auto batches = backend_->Statistics().Batches();
        // Passing the batch count taken before a tick selects what came after it: with 2 batches
        // before and 3 now, only batches[2] is read. A start beyond the last batch gives an empty
        // list.
        for (std::size_t i = firstBatch; i < batches.size(); ++i)
            for (const auto& record : batches[i]) records.push_back(record);
        return records;
    }

    std::size_t Batches() const { return backend_->Statistics().Batches().size(); }

    // Ticks the statistics timer once and runs until the server has taken the
    // batch and the answer has taken its records out of the pending file.
    void SendStatistics() {
        // Taken before the tick, so that a batch arriving at once is still seen as new.
        const std::size_t before = Batches();
        ASSERT_TRUE(timers_->Last()->Tick());
        ASSERT_TRUE(RunUntil([&] {
            // The arrival of the batch alone is not enough. The server has it before the hub has
            // handled the answer, and a run ended in between would leave records that are both
            // sent and pending. The file is read again at each check until none of the batch's ids
            // is left in it.
            if (Batches() <= before) return false;
            const auto pending = PendingIds();
            for (const auto& record : Received(before))
                if (pending.count(record.value("event_id", ""))) return false;
            return true;
        })) << "the batch of the tick was not taken";
    }
};

// One run through the menu, a category, a native game with a save and a rewarded ad, the rating
// window and an outside game. Each part starts from the window the one before it left open, so the
// steps cannot be reordered freely.
TEST_F(HubEndToEndTest, TheMainRoad) {
    BootToMenu();
    EXPECT_EQ(Scene().Resolve<hub::IHubCatalogDirector>()->Container().size(), 3u) << "the demo catalog's home rows";
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"GameSelectionWindow"}));
    EXPECT_TRUE(RunUntil([] { return ShownTilesHaveIcons(); })) << ::testing::PrintToString(ShownTiles());
    EXPECT_TRUE(Tile(NativeBundle)) << ::testing::PrintToString(ShownTiles());
    Picture("mainroad-1-home");

    ASSERT_TRUE(Tap("CategoriesTab"));
    ASSERT_TRUE(RunUntil([&] { return Contains(OpenWindows(), "CategoryWindow"); }))
        << ::testing::PrintToString(OpenWindows());
    // The tap is itself the condition, so it is tried again until the category is there to be
    // tapped.
    ASSERT_TRUE(RunUntil([&] { return TapCategory("Merge"); }));
    // Compares the full list, so both the games and their order must match; the icons are awaited
    // as well, so that the picture shows them.
    ASSERT_TRUE(RunUntil([] {
        return ShownTiles() == std::vector<std::string>{NativeBundle, "com.demohub.colorflow"} && ShownTilesHaveIcons();
    })) << "the Merge category's games: " << ::testing::PrintToString(ShownTiles());
    Picture("mainroad-2-category");

    ASSERT_TRUE(TapTile(NativeBundle));
    WaitForNativeGame();
    EXPECT_EQ(CountOf(backend_->Requests(), ArchivePath), 1u) << "downloaded once";
    ASSERT_NE(GameView(), nullptr);
    // Only the start of the URL is compared, because the port that follows can differ from run to
    // run.
    EXPECT_EQ(GameView()->Url().rfind("http://localhost:", 0), 0u) << "served by the in-app server: "
                                                                  << GameView()->Url();
    Picture("mainroad-3-game");

    ClickGameButton(0);
    // The save must have reached the store before the load button is clicked, or the page could be
    // given the old value.
    ASSERT_TRUE(RunUntil([&] { return platform::PlayerPrefs::GetString(std::string(NativeBundle) + "_demo_value") == "saved 1"; }));
    ClickGameButton(1);
    EXPECT_TRUE(RunUntil([&] { return GameHeard("LoadSavableValue;saved 1") || GameHeard("4;saved 1"); }))
        << ::testing::PrintToString(gameLines_);

    ClickGameButton(2);
    // Waits for the panel and its close button together, as the next step needs both.
    ASSERT_TRUE(RunUntil([] {
        const auto* panel = platform::SceneObject::Find("SimulatedAdPanel");
        return panel && platform::SceneObject::Find("CloseButton");
    })) << ::testing::PrintToString(gameLines_);
    Picture("mainroad-4-rewarded-ad");
    // Tries the close button at each check and stops once the panel is gone, so an early tap that
    // has no effect does no harm.
    ASSERT_TRUE(RunUntil([&] {
        TapAdClose();
        return platform::SceneObject::Find("SimulatedAdPanel") == nullptr;
    }));
    // The page is told Success only after the ad has been closed, which is why this is not checked
    // while the panel is up.
    EXPECT_TRUE(RunUntil([&] { return GameHeard("ShowRewardedAd;Success") || GameHeard("6;Success"); }))
        << ::testing::PrintToString(gameLines_);
    Picture("mainroad-5-after-ad");

    CloseNativeGame();
    EXPECT_EQ(Recent().rfind(NativeBundle, 0), 0u) << Recent();
    // The first game played asks for a rating; the person answers later.
    ASSERT_TRUE(RunUntil([] { return Contains(OpenWindows(), "RateUsWindow"); }))
        << ::testing::PrintToString(OpenWindows());
    Picture("mainroad-6-back-home");
    ASSERT_TRUE(Tap("LaterButton"));
    ASSERT_TRUE(RunUntil([] { return !Contains(OpenWindows(), "RateUsWindow"); }));
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"CategoryWindow"})) << "back where the game was chosen";
    ASSERT_TRUE(Tap("HomeTab"));
    // The list is tested for being empty before front() is called, since front() on an empty
    // vector is undefined.
    ASSERT_TRUE(RunUntil([] {
        return Contains(OpenWindows(), "GameSelectionWindow") && !ShownTiles().empty() &&
               ShownTiles().front() == NativeBundle;
    })) << "first under Continue: " << ::testing::PrintToString(ShownTiles());
    Picture("mainroad-7-home-continue");

    const auto outside = Game(OutsideBundle);
    ASSERT_TRUE(outside);
    // The outside game's tile may lie below the visible rows. Each failed check scrolls once more,
    // and the wait ends as soon as the tile is found.
    ASSERT_TRUE(RunUntil([&] {
        if (Tile(OutsideBundle)) return true;
        ScrollHomeDown();
        return false;
    })) << ::testing::PrintToString(ShownTiles());
    ASSERT_TRUE(RunUntil([] { return ShownTilesHaveIcons(); }));
    ASSERT_TRUE(TapTile(OutsideBundle));
    ASSERT_TRUE(RunUntilState<hub::ExternalGameState>()) << ::testing::PrintToString(Transitions());
    ASSERT_TRUE(RunUntil([&] { return GameView() && GameView()->Url() == outside->GameUri; }));
    // The outside page's own background, once the web view has painted it into the window.
    const platform::Color32 outsidePage{0x28, 0xb4, 0xbe, 0xff};
    // Captures anew at each check, because the page is painted some time after its URL is set. In
    // a 400 by 800 capture the pixel read is (200, 600), and a tolerance of 8 around the expected
    // colour is allowed.
    EXPECT_TRUE(RunUntil([&] {
        const auto shot = Capture();
        return testsupport::Within(shot.Pixel(shot.width / 2, shot.height * 3 / 4), outsidePage, 8);
    }));
    Picture("mainroad-8-outside-game");
    // The outside page does not close itself: this is a button in the hub's own scene.
    ASSERT_TRUE(Tap("CloseButton"));
    ASSERT_TRUE(RunUntilState<hub::MenuState>());
    scope_.Step();
    EXPECT_EQ(GameView(), nullptr);
    Picture("mainroad-9-home-again");

    // The complete list of states, so the ad, the rating window and the change of tabs must not
    // have caused a transition of their own.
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
    // Fixes the count before the second run. The backend's log goes on over both runs, so the same
    // count later means that no new download took place.
    ASSERT_EQ(CountOf(backend_->Requests(), ArchivePath), 1u);

    // Without this, a reply heard in the first run would satisfy the second run's wait before its
    // page had spoken.
    gameLines_.clear();
    BootToMenu();
    EXPECT_EQ(Recent().rfind(NativeBundle, 0), 0u) << "the recently played row survives: " << Recent();
    Picture("second-run-home");
    OpenNativeGame();
    EXPECT_EQ(CountOf(backend_->Requests(), ArchivePath), 1u) << "the cached copy opened";
    // Nothing has been saved in this run, so the value the page gets can only come from the first
    // run's store.
    ClickGameButton(1);
    EXPECT_TRUE(RunUntil([&] { return GameHeard("LoadSavableValue;saved 1") || GameHeard("4;saved 1"); }))
        << "the first run's save: " << ::testing::PrintToString(gameLines_);
    Picture("second-run-cached-game");
}

// Follows records by their ids through two runs: those sent by the first, those it leaves in the
// pending file, and those the second run sends. No id may be lost or reach the server twice.
TEST_F(HubEndToEndTest, ASecondRunSendsWhatTheFirstLeftPendingAtItsFirstTickAndNothingTwice) {
    BootToMenu();
    const std::string firstSession = SessionId();
    // Sends the boot's records early, so that whatever is pending at the end of the run was
    // tracked after this tick.
    SendStatistics();
    const auto sent = Received();
    std::set<std::string> sentByFirst;
    for (const auto& record : sent) sentByFirst.insert(record.value("event_id", ""));
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [&](const auto& record) {
        return record.value("event", "") == "start_session" && record.value("session_id", "") == firstSession;
    })) << "the boot's record went out at the first run's tick";

    // Opening the game tracks records that no tick sends before the run ends.
    OpenNativeGame();
    CloseNativeGame();
    EndRun();
    const auto leftOver = PendingRecords();
    ASSERT_FALSE(leftOver.empty());
    std::set<std::string> leftIds;
    for (const auto& record : leftOver) {
        const std::string id = record.value("eventId", "");
        EXPECT_EQ(record.value("sessionId", ""), firstSession) << id;
        // A record the server has already taken must not be in the file any more, or the second
        // run would send it again.
        EXPECT_EQ(sentByFirst.count(id), 0u) << "already sent, yet pending: " << id;
        leftIds.insert(id);
    }
    EXPECT_TRUE(std::any_of(leftOver.begin(), leftOver.end(), [](const auto& record) {
        return record.value("eventType", "") == "start_bundle" && record.value("bundle", "") == NativeBundle;
    })) << "the game's opening is among the pending records";
    // Also the index of the second run's first batch, as the batches are counted from zero over
    // both runs.
    const std::size_t batchesOfFirst = Batches();

    BootToMenu();
    ASSERT_NE(SessionId(), firstSession);
    EXPECT_EQ(Batches(), batchesOfFirst) << "nothing goes out before the timer ticks";
    SendStatistics();
    std::set<std::string> firstBatchIds;
    const auto batches = backend_->Statistics().Batches();
    // SendStatistics waits until the count has grown, so a batch with this index is there to read.
    for (const auto& record : batches[batchesOfFirst]) firstBatchIds.insert(record.value("event_id", ""));
    for (const auto& id : leftIds) EXPECT_EQ(firstBatchIds.count(id), 1u) << "left by the first run: " << id;

    // A later tick sends only what came since.
    OpenNativeGame();
    CloseNativeGame();
    SendStatistics();
    std::set<std::string> firstRunIdsSentLater;
    // Looks at every batch of the second run but keeps only ids of the first session. Comparing
    // the sets for equality then rules out both a lost record and one that had been sent before.
    for (const auto& record : Received(batchesOfFirst))
        if (record.value("session_id", "") == firstSession) firstRunIdsSentLater.insert(record.value("event_id", ""));
    EXPECT_EQ(firstRunIdsSentLater, leftIds) << "the second run sent the first run's pending records, and no others";
    EXPECT_EQ(backend_->Statistics().Duplicates(), 0u) << backend_->Statistics().Records() << " records";
}

TEST_F(HubEndToEndTest, WithTheBackendGoneTheBootOffersARetryThatBootsOnceItIsBack) {
    // Read before the stop, so that the backend can return on the same port and the hub's retry
    // reaches it at the address it already has.
    const int port = backend_->Port();
    backend_->Stop();
    // StartRun is used instead of BootToMenu, because this boot is expected to stop at the error
    // window and not at the menu.
    StartRun();
    ASSERT_TRUE(RunUntil([] { return Contains(OpenWindows(), "LoadErrorWindow"); }))
        << ::testing::PrintToString(OpenWindows());
    Picture("backend-gone-load-error");

    backend_->Start(port);
    // The retry goes on within the same run: no EndRun or second StartRun is needed to reach the
    // menu.
    ASSERT_TRUE(Tap("RetryButton"));
    ASSERT_TRUE(RunUntilState<hub::MenuState>()) << ::testing::PrintToString(Transitions());
    EXPECT_FALSE(Contains(OpenWindows(), "LoadErrorWindow"));
    EXPECT_FALSE(Scene().Resolve<hub::IHubCatalogDirector>()->Container().empty());
    Picture("backend-back-home");
}

TEST_F(HubEndToEndTest, AFailingCatalogPageShowsTheErrorWindowAndItsRetryLoadsTheRows) {
    // Here the backend stays up and only the catalog request is answered with status 500, so the
    // boot fails later than it does with no server at all.
    backend_->AddFault(hub::BackendFault::Parse("/catalog=500"));
    StartRun();
    ASSERT_TRUE(RunUntil([] { return Contains(OpenWindows(), "LoadErrorWindow"); }))
        << ::testing::PrintToString(OpenWindows());
    EXPECT_TRUE(log_->Contains("Hub Failed!"));
    Picture("catalog-fault-load-error");

    // The fault has to be cleared before the tap, or the retry would be given the same 500.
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
    // Copied before the run ends, since the view that holds the URL goes away with it.
    const std::string url = GameView()->Url();
    const auto port = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    // Shows that the port did accept connections while the game ran; otherwise the refusal checked
    // after EndRun would prove nothing.
    ASSERT_TRUE(testsupport::RawHttpClient::CanConnect(port)) << url;

    // What the program does when its window is closed.
    EndRun();
    EXPECT_FALSE(testsupport::RawHttpClient::CanConnect(port)) << "the game's server port is free";
    EXPECT_EQ(GameView(), nullptr);
    std::ifstream prefs(root_.Path() / "persistent" / "playerprefs.json");
    // The file is searched as plain text, so the check does not depend on how the values are laid
    // out in it.
    const std::string saved((std::istreambuf_iterator<char>(prefs)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("saved 1"), std::string::npos) << saved;
}

}  // namespace

}  // namespace runtimetest
