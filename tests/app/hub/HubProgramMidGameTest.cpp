#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/devbackend/DevBackend.h"
#include "tests/app/hub/ChildProcesses.h"
#include "tests/app/hub/HubProcess.h"
#include "tests/app/hub/XWindowClick.h"
#include "tests/app/hub/XWindowClose.h"
#include "tests/support/CiSkip.h"
#include "tests/support/RawHttpClient.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TempDir.h"

namespace hubprogramtest {

namespace {

using std::chrono::seconds;

constexpr const char* GemGarden = "com.demohub.gemgarden";
// Where the home window shows Gem Garden's tile at 360x640: the "Popular" row's second.
constexpr int GemGardenX = 180;
constexpr int GemGardenY = 155;

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The port of the last in-app server the hub's log says it started.
int LastServerPort(const std::string& output) {
    static const std::regex started("HTTP server started at http://localhost:([0-9]+)");
    int port = 0;
    for (auto match = std::sregex_iterator(output.begin(), output.end(), started); match != std::sregex_iterator();
         ++match)
        port = std::stoi((*match)[1]);
    return port;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

TEST(HubProgramMidGameTest, ClosingTheWindowMidGameEndsTheProcessWithNothingLeftRunning) {
    if (!std::getenv("DISPLAY")) HUB_SKIP_OR_FAIL_ON_CI("needs an X display; run under xvfb-run");
    // The web view's helper processes that outlive the hub come here, where they are seen.
    AdoptOrphans();
    testsupport::TempDir dir;
    hub::DevBackendOptions options;
    options.contentFolder = testsupport::SourceDir() / "assets" / "demo";
    options.moreFileFolders = {std::filesystem::path(HUB_DEMO_BUILD_DIR)};
    hub::DevBackend backend(std::move(options));
    backend.Start(0);
    const auto data = dir.Path() / "data";
    HubProcess hub({"--size", "360x640", "--backend", backend.Address(), "--data", data.string(), "--log-level",
                    "info"});
    ASSERT_GT(hub.Pid(), 0);

    // The home window with its rows, Gem Garden's tile among them; the person taps it.
    ASSERT_TRUE(hub.WaitForOutput("Active state: MenuState", seconds(30))) << hub.Output();
    ASSERT_TRUE(backend.WaitForRequest(std::string("/icons/") + GemGarden + ".png", seconds(30)))
        << ::testing::PrintToString(backend.Requests());
    ASSERT_TRUE(ClickWindowTitled("Game Hub", hub.Pid(), GemGardenX, GemGardenY));
    ASSERT_TRUE(backend.WaitForRequest(std::string("/games/") + GemGarden + ".zip", seconds(30)))
        << ::testing::PrintToString(backend.Requests());
    ASSERT_TRUE(hub.WaitForOutput("Active state: NativeGameState", seconds(60))) << hub.Output();
    ASSERT_TRUE(hub.WaitForOutput("HTTP server started at http://localhost:", seconds(30))) << hub.Output();
    const int port = LastServerPort(hub.Output());
    ASSERT_GT(port, 0);
    EXPECT_TRUE(testsupport::RawHttpClient::CanConnect(static_cast<std::uint16_t>(port)));
    // The game's page runs in the web view's own processes.
    const std::vector<std::string> helpers = ChildrenOf(hub.Pid());
    EXPECT_TRUE(Has(helpers, "WebKitWebProcess")) << ::testing::PrintToString(helpers);

    // What the run saved so far goes, so that the preferences found after are those its end saved.
    const auto prefs = data / "playerprefs.json";
    std::filesystem::remove(prefs);

    // Mid-game, the person closes the window.
    ASSERT_TRUE(CloseWindowTitled("Game Hub", hub.Pid()));
    const std::optional<int> status = hub.WaitForExit(seconds(30));
    ASSERT_TRUE(status) << "the hub still runs after its window closed\n" << hub.Output();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status << "\n" << hub.Output();
    EXPECT_FALSE(testsupport::RawHttpClient::CanConnect(static_cast<std::uint16_t>(port)))
        << "the game's server port " << port << " still accepts connections";
    const std::vector<std::string> survivors = ReapChildren(seconds(10));
    EXPECT_TRUE(survivors.empty()) << "outlived the hub: " << ::testing::PrintToString(survivors);
    backend.Stop();
    const std::string saved = ReadWhole(prefs);
    EXPECT_NE(saved.find("RecentlyPlayedSaveKey"), std::string::npos) << saved;
    EXPECT_NE(saved.find(GemGarden), std::string::npos) << saved;
}

}  // namespace hubprogramtest
