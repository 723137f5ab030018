/*
 * Runs game pages and a foreign page in a real GTK web view and checks what gets through to the
 * hub. The provider's event records each command and passes it to the handler; answers go back to
 * the page, which logs them as lines starting with "got". Tests therefore wait on log or game
 * lines while frames run, then compare the recorded commands and stored values. Host has to come
 * before a page is opened, as it creates the host, the handler and the binding.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "bridge/GameHubCommand.h"
#include "hub/analytics/AnalyticsStub.h"
#include "hub/catalog/GamePreviewModel.h"
#include "hub/hosting/NativeGameEventHandler.h"
#include "hub/hosting/WebViewProvider.h"
#include "hub/hosting/WebViewWebGLGame.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/webview/GtkMainContext.h"
#include "platform/webview/GtkWebView.h"
#include "platform/webview/WebViewFactory.h"
#include "tests/hub/hosting/HostingFakes.h"
#include "tests/hub/localgames/LocalGamesTest.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/CiSkip.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/SceneScope.h"
#include "tests/support/WebViewFrames.h"

namespace {

using Quorvane::GameHubCommand;

constexpr const char* Bundle = "com.brindlecove.hostile";

// What every page here uses to talk to the hub, as a game's page template does;
// the game's engine instance reports each hub text back as a game log line.
constexpr const char* BridgeScript = R"JS(
function send(path, fields) {
  var query = Object.keys(fields).map(function (name) {
    return name + '=' + encodeURIComponent(fields[name]);
  }).join('&');
  window.webkit.messageHandlers.hub.postMessage('hubview://' + path + '?' + query);
}
function command(name, values) { send('message', { command: name, values: values === undefined ? 'null' : values }); }
function keyValue(key, value) { return JSON.stringify({ key: key, value: value }); }
function gameLog(text) { send('debuglog', { type: 3, text: text }); }
window.hubEngineInstance = {
  SendMessage: function (object, method, data) { gameLog('got ' + data); },
  SetFullscreen: function () {}
};
)JS";

// The bridge script comes first in the same block, so a page script can call its helpers at once.
// A script containing a closing script tag would end the block early.
std::string Html(const std::string& script) {
    return std::string("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body><script>") + BridgeScript +
           script + "</script></body></html>";
}

// Empty values mean that the command came without any: the page sends the text null for that, and
// it arrives as nullopt, as SystemInitialize shows.
struct Received {
    GameHubCommand command;
    std::optional<std::string> values;
    bool operator==(const Received&) const = default;
    friend void PrintTo(const Received& r, std::ostream* out) {
        *out << platform::ToString(r.command) << "(" << (r.values ? "\"" + *r.values + "\"" : "none") << ")";
    }
};

// Pages that attack the bridge, in the real web view: a game (served by the
// in-app server, or an outside game from a site of its own) and a foreign site
// on a second local server, served as the native game state serves a game.
class HostileGamePageTest : public localgamestest::LocalGamesTest {
protected:
    void SetUp() override {
        if (!testsupport::HasDisplay()) HUB_SKIP_OR_FAIL_ON_CI("needs a display; run under xvfb-run");
        LocalGamesTest::SetUp();
        ASSERT_TRUE(platform::GtkMainContext::Initialize());
        // Set before Host creates a view, so that the engine's data lands in the test's own
        // folder.
        platform::GtkWebView::SetDataDirectory(Root() / "webkit");
        platform::WebViewFactory::SetBackend(platform::GtkWebView::Backend());
        // Sends four messages: one log line and three commands. The SaveValue aims at the same key
        // the games use, so a leak would show as stolen in the stored value.
        foreign_.Routes().Get("/steal", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(Html("gameLog('foreign page');"
                                      "command('SaveValue', keyValue('level', 'stolen'));"
                                      "command('LoadSavableValue', keyValue('level', 'none'));"
                                      "command('CloseGame');"),
                                 "text/html");
        });
        foreign_.Start();
    }

    void TearDown() override {
        // googletest calls TearDown even when SetUp skipped, so both pointers may be null here;
        // reset accepts that. They go before the backend that made the view is cleared.
        handler_.reset();
        host_.reset();
        platform::WebViewFactory::ClearBackend();
        platform::GtkWebView::SetDataDirectory({});
        LocalGamesTest::TearDown();
    }

    // A host bound to the provider for a game of the given provider, answered by
    // the hub's command handler.
    void Host(hub::GameProvider gameProvider) {
        model_->bundle = Bundle;
        model_->Version = hub::GameVersion::TryParse("1.0");
        model_->provider = gameProvider;
        host_ = std::make_shared<hub::WebViewWebGLGame>(platform::WebViewFactory::Create());
        // The callback reads handler_ when an event arrives, not now, so the handler may be
        // created further down as long as no page is open yet.
        provider_.OnReceiveEvent().Add([this](GameHubCommand command, const std::optional<std::string>& values) {
            received_.push_back({command, values});
            // CloseGame is recorded but not handed on, so a test sees it in received_ without the
            // handler acting on it.
            if (command != GameHubCommand::CloseGame) handler_->ProcessOnReceiveEvent(command, values);
        });
        host_->OnLog().Add([this](int, const std::string& text) { gameLines_.push_back(text); });
        handler_ = std::make_unique<hub::NativeGameEventHandler>(host_, std::make_shared<hostingtest::ScriptedAdsDirector>(),
                                                                 std::make_shared<hub::AnalyticsStub>(), model_);
        provider_.Bind(host_, host_, model_);
    }

    void ServeGame(const std::string& script) {
        const auto folder = Root() / "game";
        Write(folder / "index.html", Html(script));
        host_->OpenLocalWebGLHttpServer(folder);
    }

    // Gives up after 30 seconds and returns false; a page's messages arrive while frames run, so a
    // direct check would come too early.
    bool RunUntil(const std::function<bool()>& done) {
        return testsupport::RunFramesUntil(scope_.Frames(), done, std::chrono::seconds(30));
    }

    bool GameLogged(const std::string& line) const {
        for (const auto& l : gameLines_)
            if (l == line) return true;
        return false;
    }

    // Reads the store directly under bundle and key, for example com.brindlecove.hostile_level.
    // The fallback text tells a key that was never saved from a saved empty text.
    static std::string Saved(const std::string& key) {
        return platform::PlayerPrefs::GetString(std::string(Bundle) + "_" + key, "<none>");
    }

    std::string Trace() const {
        return "received: " + ::testing::PrintToString(received_) + "\ngame lines: " +
               ::testing::PrintToString(gameLines_);
    }

    testsupport::SceneScope scope_;
    testsupport::ScopedLogCapture log_;
    testsupport::LocalHttpServer foreign_;
    hub::WebViewProvider provider_;
    std::shared_ptr<hub::GamePreviewModel> model_ = std::make_shared<hub::GamePreviewModel>();
    std::shared_ptr<hub::WebViewWebGLGame> host_;
    std::unique_ptr<hub::NativeGameEventHandler> handler_;
    std::vector<Received> received_;
    std::vector<std::string> gameLines_;
};

TEST_F(HostileGamePageTest, AHubGameCannotHandItsViewToAnotherSite) {
    Host(hub::GameProvider::Native);
    ServeGame("command('SystemInitialize');"
              "command('SaveValue', keyValue('level', '7'));"
              "location.href = '" + foreign_.Url("/steal") + "';");

    ASSERT_TRUE(RunUntil([&] { return log_->Contains("Refused a page of another origin"); })) << Trace();
    // The game's page stayed, still initialised: the hub's texts reach it.
    host_->SendToGame(GameHubCommand::Ping, "still here");
    // This round trip also lets frames run after the refusal, so that the checks for absent
    // messages below mean something.
    ASSERT_TRUE(RunUntil([&] { return GameLogged("got Ping;still here"); })) << Trace();

    EXPECT_EQ(received_, (std::vector<Received>{{GameHubCommand::SystemInitialize, std::nullopt},
                                                {GameHubCommand::SaveValue, R"({"key":"level","value":"7"})"}}));
    EXPECT_FALSE(GameLogged("foreign page"));
    EXPECT_EQ(Saved("level"), "7");
    EXPECT_TRUE(provider_.HasActiveGame());
}

// Unlike the hub's own game, this page may move to the other site; there the messages are dropped
// instead.
TEST_F(HostileGamePageTest, AnOutsideGamesOtherSitesDoNotGetTheBridge) {
    testsupport::LocalHttpServer site;
    site.Routes().Get("/game", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(Html("gameLog('game page');"
                                  "command('SaveValue', keyValue('level', '7'));"
                                  "location.href = '" + foreign_.Url("/steal") + "';"),
                             "text/html");
    });
    site.Start();
    Host(hub::GameProvider::Playgama);
    host_->OpenUrl(site.Url("/game"));
    host_->SetUserFriendly();

    // The foreign page's four messages are each ignored with a warning.
    ASSERT_TRUE(RunUntil([&] { return log_->CountContaining("Ignored a message of a page of another origin") == 4; }))
        << Trace();
    // One more frame lets anything wrongly accepted reach received_ before it is compared.
    scope_.Step();

    // Neither page sends SystemInitialize here, so the first entry comes from the hub's side.
    EXPECT_EQ(received_, (std::vector<Received>{{GameHubCommand::SystemInitialize, std::nullopt},
                                                {GameHubCommand::SaveValue, R"({"key":"level","value":"7"})"}}));
    EXPECT_EQ(gameLines_, (std::vector<std::string>{"game page"}));
    EXPECT_EQ(Saved("level"), "7");
    EXPECT_TRUE(log_->Contains("origin=" + foreign_.Url("") + "; path=message"));
}

// sessionStorage outlives a reload in the same view, so the flag sends the second run into the
// else branch and the page reloads just once.
TEST_F(HostileGamePageTest, AReloadedGameGetsItsAnswersAfterItsOwnInitialize) {
    Host(hub::GameProvider::Native);
    // The reloaded page asks for its value before it is ready, as a game
    // loading its save during start-up does.
    ServeGame("if (!sessionStorage.getItem('reloaded')) {"
              "  sessionStorage.setItem('reloaded', '1');"
              "  command('SystemInitialize');"
              "  command('SaveValue', keyValue('level', '7'));"
              "  location.reload();"
              "} else {"
              "  command('LoadSavableValue', keyValue('level', '0'));"
              "  command('Ping');"
              "  command('SystemInitialize');"
              "}");

    // Saving has no answer, so the two lines can only come from the second run's load and ping.
    ASSERT_TRUE(RunUntil([&] { return gameLines_.size() == 2; })) << Trace();

    // Both were asked before SystemInitialize, so the answers had to wait for it and kept their
    // order; 7, not the fallback 0, shows that the first run's save survived.
    EXPECT_EQ(gameLines_, (std::vector<std::string>{"got LoadSavableValue;7", "got Ping;Pong"}));
    EXPECT_EQ(log_->CountContaining("ERROR Send to WebView"), 0u);
}

// The emoji is two UTF-16 units, so text has 6 and substring keeps 5, leaving half a pair.
// JSON.stringify writes that half as an escape, which encodeURIComponent accepts, while a bare
// half would make it throw.
TEST_F(HostileGamePageTest, AValueCutInTheMiddleOfACharacterIsStored) {
    Host(hub::GameProvider::Native);
    ServeGame("command('SystemInitialize');"
              "var text = 'cut \\ud83d\\ude00';"
              "command('SaveValue', keyValue('cut', text.substring(0, text.length - 1)));"
              "command('LoadSavableValue', keyValue('cut', ''));");

    ASSERT_TRUE(RunUntil([&] { return !gameLines_.empty(); })) << Trace();

    // Half a pair has no UTF-8 form, so the replacement character U+FFFD, bytes EF BF BD, is
    // stored, and the load returns it too.
    EXPECT_EQ(Saved("cut"), "cut \xEF\xBF\xBD");
    EXPECT_EQ(gameLines_, (std::vector<std::string>{"got LoadSavableValue;cut \xEF\xBF\xBD"}));
}

}  // namespace
