#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "hub/runtime/BootState.h"
#include "hub/runtime/LoadState.h"
#include "hub/runtime/MenuState.h"
#include "hub/runtime/NativeGameLaunchState.h"
#include "hub/runtime/NativeGameState.h"
#include "hub/ui/LoadErrorWindowMediatorUI.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/scene/Screen.h"
#include "tests/hub/runtime/HubSceneFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace runtimetest {
namespace {

// Whether something accepts connections on the loopback port.
bool Listening(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return connected;
}

class NativeGameTest : public HubSceneFixture {
protected:
    void StartInMenu() {
        platform::PlayerPrefs::SetInt("RateUsView", 1);
        Start();
        ASSERT_TRUE(RunUntilState<hub::MenuState>());
    }
    // Loads the hub game up to its launch; the in-app server's port.
    int Launch() {
        fsm->LoadGame(NativeGame());
        EXPECT_TRUE(RunUntilState<hub::NativeGameLaunchState>());
        const std::string url = View().Loads().front();
        const auto colon = url.rfind(':');
        return std::stoi(url.substr(colon + 1));
    }
};

TEST_F(NativeGameTest, AReBootMidLaunchOrMidGameLeavesNoHostAndTheNextGameLaunches) {
    StartInMenu();
    for (const bool started : {false, true}) {
        SCOPED_TRACE(started ? "in the game" : "in the launch");
        const int port = Launch();
        EXPECT_TRUE(Listening(port));
        if (started) {
            GameStarts();
            ASSERT_TRUE(ActiveIs<hub::NativeGameState>());
        }
        const auto view = views.back();
        fsm->Boot();
        ASSERT_TRUE(RunUntilState<hub::MenuState>());
        scope.Step();
        EXPECT_FALSE(provider->HasActiveGame());
        EXPECT_FALSE(view) << "the game's web view is gone";
        EXPECT_FALSE(Listening(port));
        EXPECT_THAT(OpenWindows(), ElementsAre("GameSelectionWindow"));
        EXPECT_EQ(platform::Screen::Orientation(), platform::ScreenOrientation::Portrait);
    }
    const int port = Launch();
    EXPECT_EQ(analytics->Count("TechAnalytics(use_exists_zip)"), 2);
    GameStarts();
    EXPECT_TRUE(ActiveIs<hub::NativeGameState>());
    GameSends("CloseGame");
    ASSERT_TRUE(ActiveIs<hub::MenuState>());
    scope.Step();
    EXPECT_FALSE(Listening(port));
    EXPECT_FALSE(provider->HasActiveGame());
}

TEST_F(NativeGameTest, ACloseBeforeTheGameStartsReturnsToTheMenu) {
    StartInMenu();
    const int port = Launch();
    PageLoads();
    GameSends("CloseGame");
    EXPECT_TRUE(ActiveIs<hub::MenuState>());
    scope.Step();
    EXPECT_THAT(OpenWindows(), ElementsAre("GameSelectionWindow"));
    EXPECT_FALSE(provider->HasActiveGame());
    EXPECT_FALSE(Listening(port));
    EXPECT_EQ(analytics->CountPrefix("OpenedGameInitialized"), 0);
    EXPECT_EQ(analytics->CountPrefix("PlaytimeReport"), 0);
    EXPECT_EQ(analytics->CountPrefix("CloseGame"), 0);
}

// A load that cannot finish, and how many times it asked for the archive.
struct FailedLoad {
    const char* name;
    int downloadFailures;
    bool brokenArchive;
    int requests;
};

void PrintTo(const FailedLoad& load, std::ostream* out) { *out << load.name; }

class FailedLoadTest : public NativeGameTest, public ::testing::WithParamInterface<FailedLoad> {};

TEST_P(FailedLoadTest, ReturnsToTheMenuWithARetryOfTheSameGame) {
    const auto& load = GetParam();
    StartInMenu();
    zipFailuresLeft = load.downloadFailures;
    zipBroken = load.brokenArchive;
    fsm->LoadGame(NativeGame());
    ASSERT_TRUE(scope.Frames().RunUntil([&] { return conductor->Has<hub::LoadErrorWindowMediatorUI>(); }));
    EXPECT_TRUE(ActiveIs<hub::MenuState>());
    EXPECT_EQ(zipRequests, load.requests);
    for (int attempt = 1; attempt <= 3; ++attempt)
        EXPECT_EQ(log->CountContaining("Attempt " + std::to_string(attempt) + " download failed!"),
                  attempt <= load.downloadFailures ? 1u : 0u);
    EXPECT_EQ(log->CountContaining("Load of com.mossfern.tidepool@1.2.3 failed"), 1u);
    scope.Step();
    EXPECT_THAT(OpenWindows(), ElementsAre("GameSelectionWindow", "LoadErrorWindow"));
    EXPECT_EQ(platform::Screen::Orientation(), platform::ScreenOrientation::Portrait);

    zipBroken = false;
    conductor->Get<hub::LoadErrorWindowMediatorUI>()->ProceedButtonAction(hub::LoadErrorWindowAction::Retry);
    ASSERT_TRUE(RunUntilState<hub::NativeGameLaunchState>());
    EXPECT_EQ(zipRequests, load.requests + 1);
}

INSTANTIATE_TEST_SUITE_P(Loads, FailedLoadTest,
                         ::testing::Values(FailedLoad{"three failed downloads", 3, false, 3},
                                           FailedLoad{"an archive that cannot be stored", 0, true, 1}));

TEST_F(NativeGameTest, APageThatNeverStartsIsLeftWithTheBackKey) {
    StartInMenu();
    const int port = Launch();
    PageLoads();
    platform::Input::SetKey(platform::KeyCode::Escape, true);
    scope.Step();
    platform::Input::SetKey(platform::KeyCode::Escape, false);
    EXPECT_TRUE(ActiveIs<hub::MenuState>());
    scope.Step();
    EXPECT_THAT(OpenWindows(), ElementsAre("GameSelectionWindow"));
    EXPECT_FALSE(provider->HasActiveGame());
    EXPECT_FALSE(Listening(port));

    Launch();
    GameStarts();
    EXPECT_TRUE(ActiveIs<hub::NativeGameState>()) << "the next game launches";
}

TEST_F(NativeGameTest, ALoadLeftOrReplacedNeverAsksForItsLaunch) {
    StartInMenu();
    fsm->LoadGame(NativeGame());
    fsm->Boot();
    ASSERT_TRUE(RunUntilState<hub::MenuState>());
    scope.Frames().Advance(3.0);
    EXPECT_TRUE(ActiveIs<hub::MenuState>());

    fsm->LoadGame(NativeGame());
    fsm->LoadGame(NativeGame());
    ASSERT_TRUE(RunUntilState<hub::NativeGameLaunchState>());
    scope.Frames().Advance(3.0);
    EXPECT_EQ(views.size(), 1u) << "one launch only";
    EXPECT_THAT(Transitions(), ElementsAre("BootState", "MenuState", "LoadState", "BootState", "MenuState",
                                           "LoadState", "LoadState", "NativeGameLaunchState"));
}

TEST_F(NativeGameTest, TheGameStateReportsPlaytimeAndTheLaunchTime) {
    StartInMenu();
    Launch();
    scope.Frames().Advance(75.0);
    GameStarts();
    EXPECT_NEAR(analytics->lastElapsed, 75.0f, 0.1f);
    scope.Frames().Advance(31.0);
    EXPECT_EQ(analytics->CountPrefix("PlaytimeReport("), 3);
}

}  // namespace
}  // namespace runtimetest
