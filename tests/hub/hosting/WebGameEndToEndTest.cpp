/*
 * Plays one cached web game from loading to closing and checks both sides of the conversation. The
 * fixture prepares the view backend and the game's folder; the test joins provider, host and
 * command handler, then runs frames while listeners note commands, progress and the page's log
 * lines. The game itself sets the pace: its CloseGame command ends the loop, and only then are the
 * records compared. Listeners are added before the server opens, so the first command is not
 * missed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "bridge/GameHubCommand.h"
#include "bridge/KeyValueContainer.h"
#include "hub/analytics/AnalyticsStub.h"
#include "hub/catalog/GamePreviewModel.h"
#include "hub/hosting/NativeGameEventHandler.h"
#include "hub/hosting/WebViewProvider.h"
#include "hub/hosting/WebViewWebGLGame.h"
#include "hub/localgames/LocalCachedGameData.h"
#include "hub/localgames/LocalGamesStructureDirector.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/scene/SceneObject.h"
#include "platform/webview/GtkMainContext.h"
#include "platform/webview/GtkWebView.h"
#include "platform/webview/WebViewFactory.h"
#include "tests/support/CiSkip.h"
#include "tests/hub/hosting/HostingFakes.h"
#include "tests/hub/localgames/LocalGamesTest.h"
#include "tests/hub/localgames/WebBuildFixture.h"
#include "tests/support/RawHttpClient.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/WebViewFrames.h"

namespace {

using localgamestest::WebBuildFixture;
using Quorvane::GameHubCommand;

// Serves three purposes that must agree: the name of the cached folder, the bundle of the model
// and the prefix of the saved keys.
constexpr const char* Bundle = "com.brindlecove.bridgecheck";
// The page logs one line with this prefix, followed by a JSON array of the answers it received.
constexpr std::string_view ReportPrefix = "bridgegame received ";
// The text the fixture game saves and loads back; the same as its SPECIAL.
const std::string Special = "say \"hi\"\nline two, back\\slash, caf\xC3\xA9 \xF0\x9F\x98\x80";

// An absent value differs from an empty one, and the comparison keeps them apart. PrintTo makes a
// failed check list readable commands.
struct Received {
    GameHubCommand command;
    std::optional<std::string> values;
    bool operator==(const Received&) const = default;
    friend void PrintTo(const Received& r, std::ostream* out) {
        *out << platform::ToString(r.command) << "(" << (r.values ? "\"" + *r.values + "\"" : "none") << ")";
    }
};

// Builds the text with the same container class as the bridge, so the expected values follow its
// JSON format and escaping.
std::string KeyValue(const std::string& key, const std::string& value) {
    return Quorvane::KeyValueContainer<std::string, std::string>{key, value}.ToJson();
}

// Saved values are kept per game: "text" is stored as "com.brindlecove.bridgecheck_text".
std::string SavedKey(const std::string& key) { return std::string(Bundle) + "_" + key; }

// The whole road of a hub game in the real web view: the test build, with its
// ".br" files, cached and rewritten with the hub's page, served by the in-app
// server, hosted by the web view game host behind the provider, and answered
// by the hub's command handler.
class WebGameEndToEndTest : public localgamestest::LocalGamesTest {
protected:
    // The display and the brotli tool are checked before anything is set up. The backend is chosen
    // last, once GTK is running.
    void SetUp() override {
        if (!testsupport::HasDisplay()) HUB_SKIP_OR_FAIL_ON_CI("needs a display; run under xvfb-run");
        if (!WebBuildFixture::BrotliAvailable()) HUB_SKIP_OR_FAIL_ON_CI("brotli tool not installed");
        LocalGamesTest::SetUp();
        ASSERT_TRUE(platform::GtkMainContext::Initialize());
        platform::WebViewFactory::SetBackend(platform::GtkWebView::Backend());
    }

    // Undoes SetUp in reverse, so the backend does not stay in place for later tests.
    void TearDown() override {
        platform::WebViewFactory::ClearBackend();
        LocalGamesTest::TearDown();
    }

    // The cached game's folder, ready to serve.
    std::filesystem::path CacheGame() {
        // The folder name is the bundle, "@" and the version, and the same text becomes the id and
        // folder name in the data below.
        const auto folder = Persistent() / (std::string(Bundle) + "@1.0");
        WebBuildFixture::Materialize(WebBuildFixture::Variant::Brotli, folder, "bridgegame");
        hub::LocalCachedGameData data;
        data.id = std::string(Bundle) + "@1.0";
        data.folderName = data.id;
        data.pathToRootFolder = folder.string();
        data.indexHtmlPath = (folder / "index.html").string();
        // Works on the files written above, so it has to come after them.
        hub::LocalGamesStructureDirector().RestructureWebGlGameToHub(data);
        return folder;
    }

    testsupport::SceneScope scope_;
    testsupport::ScopedLogCapture log_;
};

TEST_F(WebGameEndToEndTest, AGameTalksToTheHubUntilItCloses) {
    const auto folder = CacheGame();
    auto model = std::make_shared<hub::GamePreviewModel>();
    model->bundle = Bundle;
    model->Version = hub::GameVersion::TryParse("1.0");
    model->provider = hub::GameProvider::Native;

    hub::WebViewProvider provider;
    auto& view = platform::WebViewFactory::Create();
    // Watches the view's scene object without touching it again; the test ends by checking that
    // this handle has become empty.
    const platform::Handle<platform::SceneObject> viewObject(view.Object());
    std::vector<std::string> pages;
    view.OnPageStarted().Add([&](const std::string& url) { pages.push_back(url); });
    auto host = std::make_shared<hub::WebViewWebGLGame>(view);
    // The same host fills both of the first two roles the provider asks for.
    provider.Bind(host, host, model);
    host->SetName(Bundle);

    // As the native game state serves the game: the command handler over the
    // preferences store, an ad service that starts and shows its rewarded ad,
    // and the analytics stub.
    auto ads = std::make_shared<hostingtest::ScriptedAdsDirector>();
    hub::NativeGameEventHandler handler(host, ads, std::make_shared<hub::AnalyticsStub>(), model);
    std::vector<Received> received;
    std::vector<float> progress;
    std::vector<std::string> gameLines;
    bool closed = false;
    // Runs for each command the page sends. CloseGame is taken first and returns early, because
    // after Unbind and Dispose the handler must not be given the command.
    provider.OnReceiveEvent().Add([&](GameHubCommand command, const std::optional<std::string>& values) {
        received.push_back({command, values});
        if (command == GameHubCommand::CloseGame) {
            closed = true;
            provider.Unbind();
            handler.Dispose();
            return;
        }
        handler.ProcessOnReceiveEvent(command, values);
        if (command == GameHubCommand::ShowRewardedAd) {
            // The ad events follow the handler's own work on the command, and their order gives
            // the game "Started" and then "Success".
            ads->rewardedStarted();
            ads->rewardedWatched(hub::AdInfo{});
        }
    });
    provider.OnProgressValue().Add([&](float value) { progress.push_back(value); });
    host->OnLog().Add([&](int, const std::string& text) { gameLines.push_back(text); });

    // The page starts to load from here, so all listeners above must be in place.
    host->OpenLocalWebGLHttpServer(folder);

    // Frames run until the game has closed; if it does not, the commands and page lines gathered
    // so far are printed to show how far it came.
    ASSERT_TRUE(testsupport::RunFramesUntil(scope_.Frames(), [&] { return closed; }))
        << "commands so far: " << ::testing::PrintToString(received)
        << "\ngame lines: " << ::testing::PrintToString(gameLines);
    scope_.Step();

    // Every command arrived, the burst whole and in order.
    std::vector<Received> expected = {
        {GameHubCommand::SystemInitialize, std::nullopt},
        {GameHubCommand::SaveValue, KeyValue("level", "7")},
        {GameHubCommand::LoadSavableValue, KeyValue("level", "0")},
        {GameHubCommand::ShowRewardedAd, std::nullopt},
        {GameHubCommand::Ping, std::nullopt},
    };
    // A hundred saves to one key, 0 to 99, show that rapid commands are neither dropped nor
    // reordered. The load that follows must then give 99, the last one saved.
    for (int i = 0; i < 100; ++i) expected.push_back({GameHubCommand::SaveValue, KeyValue("burst", std::to_string(i))});
    // The value sent with a load is the fallback for a key without a saved value; "burst" has one,
    // so "none" must not come back.
    expected.push_back({GameHubCommand::LoadSavableValue, KeyValue("burst", "none")});
    expected.push_back({GameHubCommand::SaveValue, KeyValue("text", Special)});
    expected.push_back({GameHubCommand::LoadSavableValue, KeyValue("text", "")});
    expected.push_back({GameHubCommand::CloseGame, std::nullopt});
    EXPECT_EQ(received, expected);
    // The store holds the plain text, with the quotes, line break and emoji no longer escaped.
    EXPECT_EQ(platform::PlayerPrefs::GetString(SavedKey("text")), Special);

    // The game got every answer, the text unchanged.
    std::optional<nlohmann::json> report;
    // If several lines carry the prefix, the last one is used.
    for (const auto& line : gameLines)
        if (line.starts_with(ReportPrefix)) report = nlohmann::json::parse(line.substr(ReportPrefix.size()));
    ASSERT_TRUE(report.has_value()) << ::testing::PrintToString(gameLines);
    // The answers stand in the order of the questions; the 7 is the level saved earlier, not the
    // "0" sent as fallback.
    EXPECT_EQ(*report, nlohmann::json::array({"LoadSavableValue;7", "ShowRewardedAd;Started", "ShowRewardedAd;Success",
                                              "Ping;Pong", "LoadSavableValue;99", "LoadSavableValue;" + Special}));
    EXPECT_FALSE(log_->Contains("ERROR Send to WebView"));

    // The page came from the in-app server and loaded to the end.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].starts_with("http://localhost:")) << pages[0];
    ASSERT_FALSE(progress.empty());
    // Progress has to end at exactly 1, whatever steps came before.
    EXPECT_EQ(progress.back(), 1.0f);

    // Closing took the view and the server with it.
    EXPECT_FALSE(provider.HasActiveGame());
    EXPECT_FALSE(viewObject);
    EXPECT_EQ(host->Name(), "");
    // The port is taken from the page's own address, so this asks the very server that delivered
    // the game.
    EXPECT_FALSE(testsupport::RawHttpClient::CanConnect(testsupport::PortOf(pages[0])));
    EXPECT_EQ(log_->CountContaining("Server stopped"), 1u);
}

}  // namespace
