#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub/runtime/BootState.h"
#include "hub/runtime/LoadState.h"
#include "hub/runtime/MenuState.h"
#include "hub/runtime/NativeGameLaunchState.h"
#include "hub/runtime/NativeGameState.h"
#include "hub/ui/WebViewGameWindowMediatorUI.h"
#include "platform/engine/Application.h"
#include "tests/hub/runtime/HubSceneFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace runtimetest {
namespace {

class MainRoadTest : public HubSceneFixture {};

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

TEST_F(MainRoadTest, BootMenuLoadLaunchPlayAndCloseFrameByFrame) {
    // Boot: the window while the backend is chosen, then the other steps.
    selection->step.mode = Step::Hold;
    Start();
    EXPECT_EQ(platform::Application::TargetFrameRate(), 60);
    scope.Step(30);
    EXPECT_TRUE(ActiveIs<hub::BootState>());
    EXPECT_THAT(OpenWindows(), ElementsAre("BootHubWindow"));
    EXPECT_EQ(remote->sdkStep.calls, 0) << "the steps follow one another";
    selection->step.held->SetResult(true);
    ASSERT_TRUE(RunUntilState<hub::MenuState>());
    EXPECT_EQ(selection->step.calls, 1);
    EXPECT_EQ(remote->sdkStep.calls, 1);
    EXPECT_EQ(auth->step.calls, 1);
    EXPECT_EQ(remote->valuesStep.calls, 1);
    EXPECT_EQ(ads->sdkStep.calls, 1);
    EXPECT_EQ(category->lastUrl, remote->values->CategoryLink.Value);
    EXPECT_EQ(catalog->lastGroup, "null");
    EXPECT_EQ(catalog->lastBackupUrl, remote->values->ConfigLink.Value);
    scope.Step();
    EXPECT_THAT(OpenWindows(), ElementsAre("GameSelectionWindow"));
    EXPECT_TRUE(camera->ActiveSelf());

    // A tap on a game: the loading window, the download from the local server,
    // the unpacked and rewritten build in the cache, then the launch.
    fsm->LoadGame(NativeGame());
    EXPECT_TRUE(ActiveIs<hub::LoadState>());
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_THAT(OpenWindows(), ElementsAre("GameSelectionWindow", "GameLoadingWindow"));
    ASSERT_TRUE(RunUntilState<hub::NativeGameLaunchState>());
    EXPECT_EQ(zipRequests, 1);
    EXPECT_TRUE(std::filesystem::exists(platform::Application::PersistentDataPath() / (std::string(NativeBundle) + "@1.2.3") /
                                        "index.html"));
    EXPECT_THAT(OpenWindows(), ElementsAre("GameSelectionWindow", "GameLoadingWindow", "WebViewGameWindow"));
    auto window = conductor->Get<hub::WebViewGameWindowMediatorUI>();
    EXPECT_FALSE(window->View()->Object().ActiveSelf()) << "the frame waits hidden for the game";
    ASSERT_EQ(views.size(), 1u);
    EXPECT_THAT(View().Loads().front(), ::testing::StartsWith("http://localhost:"));
    EXPECT_TRUE(provider->HasActiveGame());

    // The game reports in: the game state, the loading window gone.
    scope.Step(10);
    GameStarts();
    EXPECT_TRUE(ActiveIs<hub::NativeGameState>());
    scope.Step();
    EXPECT_THAT(OpenWindows(), ElementsAre("GameSelectionWindow", "WebViewGameWindow"));
    EXPECT_TRUE(window->View()->Object().ActiveSelf());

    // Commands are answered through the page.
    View().ClearCalls();
    GameSends("Ping");
    View().CompletePendingScripts();
    EXPECT_TRUE(Contains(View().EvaluatedScripts(), "Pong"));

    scope.Frames().Advance(16.0);
    EXPECT_EQ(analytics->CountPrefix("PlaytimeReport("), 2);

    // The game closes: the menu again, nothing hosted.
    GameSends("CloseGame");
    EXPECT_TRUE(ActiveIs<hub::MenuState>());
    scope.Step();
    EXPECT_THAT(OpenWindows(), ElementsAre("GameSelectionWindow", "RateUsWindow")) << "the second entry of a run offers the rate-us window";
    EXPECT_FALSE(provider->HasActiveGame());
    EXPECT_TRUE(camera->ActiveSelf());

    EXPECT_THAT(Transitions(), ElementsAre("BootState", "MenuState", "LoadState", "NativeGameLaunchState",
                                           "NativeGameState", "MenuState"));
    const std::string game = NativeBundle;
    std::vector<std::string> road;
    for (const auto& call : analytics->calls)
        if (call.rfind("ShowAdResult", 0) != 0 && call.rfind("HandleAdStartOpening", 0) != 0) road.push_back(call);
    EXPECT_THAT(road, ElementsAre("StartSessionReport", "SendInstallEvent", "TechAnalytics(start_launch_local)",
                                  "TechAnalytics(start_download_zip)", "TechAnalytics(finish_download_zip)",
                                  "TechAnalytics(save_zip_code_-1)", "TechAnalytics(zip_save)", "BeginOpenedGame(" + game + ", -1)",
                                  "OpenedGameInitialized(" + game + ")", "PlaytimeReport(" + game + ", 1.2.3)",
                                  "PlaytimeReport(" + game + ", 1.2.3)", "CloseGame(" + game + ")"));
}

}  // namespace
}  // namespace runtimetest
