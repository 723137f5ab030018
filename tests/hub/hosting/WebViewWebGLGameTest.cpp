#include "hub/hosting/WebViewWebGLGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bridge/BridgePageScripts.h"
#include "hub/catalog/GamePreviewModel.h"
#include "hub/hosting/WebViewProvider.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/webview/ScriptedWebView.h"
#include "platform/webview/WebViewFactory.h"
#include "tests/support/RawHttpClient.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using hub::WebViewWebGLGame;
using platform::ScriptedWebView;
using platform::WebViewFactory;
using platform::WebViewResultPayload;
using Quorvane::BridgePageScripts;
using Quorvane::GameHubCommand;

constexpr const char* GameUrl = "https://games.example.com/tides/index.html";
constexpr const char* InitializeMessage = "hubview://message?command=SystemInitialize&values=null";

struct Received {
    GameHubCommand command;
    std::optional<std::string> values;
    bool operator==(const Received&) const = default;
    friend void PrintTo(const Received& r, std::ostream* out) {
        *out << platform::ToString(r.command) << "(" << (r.values ? "\"" + *r.values + "\"" : "none") << ")";
    }
};

std::string SendCall(const std::string& hubText) { return BridgePageScripts::SendToGameCall(hubText); }

class WebViewWebGLGameTest : public ::testing::Test {
protected:
    WebViewWebGLGameTest() {
        WebViewFactory::SetBackend(ScriptedWebView::Backend());
        view_ = &static_cast<ScriptedWebView&>(WebViewFactory::Create());
        viewObject_ = platform::Handle<platform::SceneObject>(view_->Object());
        host_ = std::make_shared<WebViewWebGLGame>(*view_);
        host_->OnReceiveEvent().Add([this](GameHubCommand command, const std::optional<std::string>& values) {
            received_.push_back({command, values});
        });
    }
    ~WebViewWebGLGameTest() override { WebViewFactory::ClearBackend(); }

    void Open() {
        host_->OpenUrl(GameUrl);
        view_->StartPage(GameUrl);
        view_->FinishPage();
        view_->ClearCalls();
    }

    // The texts handed to the page, in order.
    std::vector<std::string> SentTexts() const {
        std::vector<std::string> sent;
        for (const auto& script : view_->EvaluatedScripts())
            if (script.starts_with(BridgePageScripts::SendFunctionName)) sent.push_back(script);
        return sent;
    }

    bool ViewGone() {
        scope_.Step();
        return !viewObject_;
    }

    testsupport::SceneScope scope_;
    testsupport::ScopedLogCapture log_;
    ScriptedWebView* view_ = nullptr;
    platform::Handle<platform::SceneObject> viewObject_;
    std::shared_ptr<WebViewWebGLGame> host_;
    std::vector<Received> received_;
};

TEST_F(WebViewWebGLGameTest, OpenUrlLoadsAnInvisibleUntouchableView) {
    host_->OpenUrl(GameUrl);

    EXPECT_EQ(view_->Calls(), (std::vector<std::string>{
                                  "SetAllowFileAccess(True)",
                                  "SetAllowFileAccessFromFileURLs(True)",
                                  "SetAlpha(0)",
                                  "SetUserInteractionEnabled(False)",
                                  "SetRequestFilter(set)",
                                  "SetEmbeddedToolbarShowing(False)",
                                  std::string("Load(") + GameUrl + ")",
                                  "Show()",
                              }));
    EXPECT_EQ(view_->Alpha(), 0.0f);
    EXPECT_FALSE(view_->UserInteractionEnabled());
    EXPECT_TRUE(view_->IsShowing());

    host_->SetUserFriendly();
    EXPECT_EQ(view_->Alpha(), 1.0f);
    EXPECT_TRUE(view_->UserInteractionEnabled());
}

TEST_F(WebViewWebGLGameTest, SystemInitializeShowsTheViewAndAddsThePageFunctions) {
    Open();
    view_->DeliverMessage("hubview://message?command=Ping&values=null");
    view_->FinishPage();
    EXPECT_EQ(view_->Alpha(), 0.0f);
    EXPECT_FALSE(view_->UserInteractionEnabled());
    EXPECT_TRUE(view_->AddedScripts().empty());

    view_->DeliverMessage(InitializeMessage);

    EXPECT_EQ(view_->Alpha(), 1.0f);
    EXPECT_TRUE(view_->UserInteractionEnabled());
    EXPECT_EQ(view_->AddedScripts(), (std::vector<std::string>{std::string(BridgePageScripts::SendFunctionBody),
                                                               std::string(BridgePageScripts::MaximizeFunctionBody),
                                                               std::string(BridgePageScripts::MinimizeFunctionBody)}));
    EXPECT_EQ(received_, (std::vector<Received>{{GameHubCommand::Ping, std::nullopt},
                                                {GameHubCommand::SystemInitialize, std::nullopt}}));
    EXPECT_TRUE(log_->Contains("Receive game event: SystemInitialize; values="));
}

TEST_F(WebViewWebGLGameTest, TextsWaitForSystemInitializeAndKeepTheirOrder) {
    Open();
    std::vector<std::string> evaluatedWhileListening;
    host_->OnReceiveEvent().Add([&](GameHubCommand command, const std::optional<std::string>&) {
        if (command == GameHubCommand::SystemInitialize) evaluatedWhileListening = SentTexts();
    });
    host_->OnReceiveEvent().Add([&](GameHubCommand command, const std::optional<std::string>&) {
        if (command == GameHubCommand::SystemInitialize) host_->SendToGame(GameHubCommand::Ping, "from listener");
    });
    host_->SendToGame(GameHubCommand::LoadSavableValue, "first");
    host_->SendToGame(GameHubCommand::ShowRewardedAd, "Started");
    // A command before SystemInitialize does not let them out early.
    view_->DeliverMessage("hubview://message?command=Ping&values=null");
    EXPECT_TRUE(SentTexts().empty());

    view_->DeliverMessage(InitializeMessage);
    host_->SendToGame(GameHubCommand::Ping, "");

    EXPECT_TRUE(evaluatedWhileListening.empty());
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{
                                             SendCall("LoadSavableValue;first"),
                                             SendCall("ShowRewardedAd;Started"),
                                             SendCall("Ping;from listener"),
                                             SendCall("Ping;"),
                                         }));
    // The page functions are there before the first text is evaluated.
    const auto& scripts = view_->Scripts();
    const auto firstAdded = std::find_if(scripts.begin(), scripts.end(), [](const auto& script) {
        return script.kind == platform::WebViewScriptKind::Add;
    });
    const auto firstSent = std::find_if(scripts.begin(), scripts.end(), [](const auto& script) {
        return script.script.starts_with(BridgePageScripts::SendFunctionName);
    });
    EXPECT_LT(firstAdded, firstSent);
}

TEST_F(WebViewWebGLGameTest, ANewPageWaitsForItsOwnSystemInitialize) {
    Open();
    view_->DeliverMessage(InitializeMessage);
    host_->SendToGame(GameHubCommand::Ping, "before");
    ASSERT_EQ(SentTexts().size(), 1u);

    // The page reloads: what the hub sends now (answers to what the new page
    // asks before it is ready, too) waits for the new page's SystemInitialize.
    ASSERT_TRUE(view_->StartPage(GameUrl));
    view_->DeliverMessage("hubview://message?command=Ping&values=null");
    host_->SendToGame(GameHubCommand::Ping, "Pong");
    host_->SendToGame(GameHubCommand::LoadSavableValue, "7");
    EXPECT_EQ(SentTexts().size(), 1u);
    EXPECT_EQ(view_->AddedScripts().size(), 3u);

    view_->DeliverMessage(InitializeMessage);
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{SendCall("Ping;before"), SendCall("Ping;Pong"),
                                                     SendCall("LoadSavableValue;7")}));
    // The new page got the page functions again before its texts.
    EXPECT_EQ(view_->AddedScripts().size(), 6u);
}

TEST_F(WebViewWebGLGameTest, MessagesOfPagesOfAnotherOriginAreIgnored) {
    Open();
    std::vector<float> progress;
    host_->OnProgressValue().Add([&](float value) { progress.push_back(value); });
    view_->DeliverMessage(InitializeMessage);
    const std::string save =
        "hubview://message?command=SaveValue&values=%7B%22key%22%3A%22level%22%2C%22value%22%3A%2299%22%7D";

    // An outside game may move to pages of other sites; they do not get the bridge.
    for (const char* page : {"https://evil.example/steal.html", "http://games.example.com/tides/index.html",
                             "https://games.example.com:8443/tides/index.html", "about:blank"}) {
        SCOPED_TRACE(page);
        log_->Clear();
        ASSERT_TRUE(view_->StartPage(page));
        view_->DeliverMessage(save);
        view_->DeliverMessage("hubview://progress?value=0.5");
        EXPECT_EQ(log_->CountContaining("Ignored a message of a page of another origin than the game's "
                                        "(https://games.example.com)"),
                  2u);
    }
    platform::WebViewMessage unsent = *platform::WebViewMessage::Parse(save);
    view_->DeliverMessage(unsent);
    EXPECT_EQ(received_, (std::vector<Received>{{GameHubCommand::SystemInitialize, std::nullopt}}));
    EXPECT_TRUE(progress.empty());

    // Back on a page of the game's own origin, the bridge answers again.
    ASSERT_TRUE(view_->StartPage("https://GAMES.example.com:443/tides/level2.html"));
    view_->DeliverMessage(save);
    EXPECT_EQ(received_.back(), (Received{GameHubCommand::SaveValue, R"({"key":"level","value":"99"})"}));
}

TEST_F(WebViewWebGLGameTest, AHubGameShowsPagesOfItsServerOnly) {
    testsupport::TempDir root;
    std::ofstream(root.Path() / "index.html") << "<html></html>";
    host_->OpenLocalWebGLHttpServer(root.Path());
    ASSERT_EQ(view_->Loads().size(), 1u);
    const auto origin = view_->Loads()[0];
    ASSERT_TRUE(view_->HasPageFilter());
    int started = 0;
    host_->OnPluginStarted().Add([&] { ++started; });

    EXPECT_TRUE(view_->StartPage(origin + "/index.html"));
    EXPECT_TRUE(view_->StartPage(origin + "/level2.html?from=1"));
    for (const std::string& page : {"http://127.0.0.1:" + std::to_string(testsupport::PortOf(origin)) + "/",
                                   std::string("https://evil.example/index.html"), std::string("about:blank")}) {
        SCOPED_TRACE(page);
        EXPECT_FALSE(view_->StartPage(page));
        EXPECT_TRUE(log_->Contains("Refused a page of another origin than the game's (" + origin + "): " + page));
    }
    EXPECT_EQ(started, 2);
    EXPECT_EQ(view_->Url(), origin + "/level2.html?from=1");

    // An outside game's view has no such filter.
    auto& other = static_cast<ScriptedWebView&>(WebViewFactory::Create());
    auto outside = std::make_shared<WebViewWebGLGame>(other);
    outside->OpenUrl(GameUrl);
    EXPECT_FALSE(other.HasPageFilter());
    host_->Close();
    EXPECT_FALSE(view_->HasPageFilter());
}

TEST_F(WebViewWebGLGameTest, TextsReachThePageFunctionExactly) {
    Open();
    view_->DeliverMessage(InitializeMessage);
    const std::string text = "say \"hi\" \\ back\nnext line caf\xC3\xA9 \xF0\x9F\x98\x80";

    host_->SendToGame(GameHubCommand::LoadSavableValue, text);

    ASSERT_EQ(SentTexts().size(), 1u);
    EXPECT_EQ(SentTexts()[0],
              "SendDataToGameViewFromHub(\"LoadSavableValue;say \\\"hi\\\" \\\\ back\\nnext line caf\\u00e9 "
              "\\ud83d\\ude00\")");
}

TEST_F(WebViewWebGLGameTest, EachEvaluationIsLoggedWithItsOutcome) {
    Open();
    view_->DeliverMessage(InitializeMessage);
    view_->CompletePendingScripts();
    view_->SetScriptResponder([](const ScriptedWebView::Script& script) {
        return script.script.find("broken") != std::string::npos ? WebViewResultPayload{"1", "ReferenceError"}
                                                                   : WebViewResultPayload{"0", ""};
    });
    host_->SendToGame(GameHubCommand::Ping, "Pong");
    host_->SendToGame(GameHubCommand::Ping, "broken");

    EXPECT_EQ(view_->CompletePendingScripts(), 2u);

    EXPECT_TRUE(log_->Contains("[WebViewWebGLGame] Send to WebView:Ping;Pong"));
    EXPECT_TRUE(log_->Contains("[WebViewWebGLGame] ERROR Send to WebView:Ping;broken"));
    // Not retried.
    EXPECT_EQ(view_->PendingScriptCount(), 0u);
}

TEST_F(WebViewWebGLGameTest, ReadsTheMessagesOfTheScheme) {
    Open();
    std::vector<float> progress;
    std::vector<std::pair<int, std::string>> logs;
    host_->OnProgressValue().Add([&](float value) { progress.push_back(value); });
    host_->OnLog().Add([&](int type, const std::string& text) { logs.emplace_back(type, text); });

    view_->DeliverMessage("hubview://progress?value=0.3000");
    view_->DeliverMessage("hubview://debuglog?type=3&text=Tide%20Pool%20started");
    view_->DeliverMessage("hubview://message?command=SaveValue&values=");
    view_->DeliverMessage("hubview://message?command=5&values=null");
    view_->DeliverMessage(
        "hubview://message?command=SaveValue&values=%7B%22key%22%3A%22level%22%2C%22value%22%3A%227%22%7D");

    EXPECT_EQ(progress, (std::vector<float>{0.3f}));
    EXPECT_EQ(logs, (std::vector<std::pair<int, std::string>>{{3, "Tide Pool started"}}));
    EXPECT_EQ(received_, (std::vector<Received>{{GameHubCommand::SaveValue, ""},
                                                {GameHubCommand::ShowInterstitialAd, std::nullopt},
                                                {GameHubCommand::SaveValue, R"({"key":"level","value":"7"})"}}));
}

TEST_F(WebViewWebGLGameTest, AMessageThatCannotBeReadIsLostAndTheHostGoesOn) {
    Open();
    struct Case {
        const char* url;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"hubview://foo?command=Ping&values=null", "ReceiveUnknownCommand: foo"},
        {"hubview://message?values=null", "KeyNotFoundException"},
        {"hubview://message?command=Pong&values=null", "Requested value 'Pong' was not found."},
        {"hubview://progress?value=half", "FormatException"},
        {"hubview://debuglog?type=three&text=x", "FormatException"},
    };
    for (const auto& c : cases) {
        log_->Clear();
        view_->DeliverMessage(c.url);
        EXPECT_TRUE(log_->Contains(c.logged)) << c.url;
    }
    EXPECT_TRUE(received_.empty());

    view_->DeliverMessage(InitializeMessage);
    EXPECT_EQ(received_, (std::vector<Received>{{GameHubCommand::SystemInitialize, std::nullopt}}));
}

TEST_F(WebViewWebGLGameTest, AFailingListenerHoldsTheTextsUntilTheNextFlush) {
    Open();
    bool fail = true;
    host_->OnReceiveEvent().Add([&](GameHubCommand, const std::optional<std::string>&) {
        if (fail) throw std::runtime_error("listener failed");
    });
    host_->SendToGame(GameHubCommand::Ping, "Pong");

    view_->DeliverMessage(InitializeMessage);
    EXPECT_TRUE(log_->Contains("listener failed"));
    EXPECT_TRUE(SentTexts().empty());

    fail = false;
    view_->DeliverMessage("hubview://message?command=ShowBannerAd&values=null");
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{SendCall("Ping;Pong")}));
}

TEST_F(WebViewWebGLGameTest, CloseGameFromTheGameDisposesTheHost) {
    Open();
    view_->DeliverMessage(InitializeMessage);

    view_->DeliverMessage("hubview://message?command=CloseGame&values=null");

    EXPECT_EQ(received_.back(), (Received{GameHubCommand::CloseGame, std::nullopt}));
    EXPECT_EQ(view_->StopCount(), 1);
    EXPECT_EQ(view_->CleanCacheCount(), 1);
    EXPECT_TRUE(ViewGone());
    // Nothing reaches a page that is gone.
    host_->SendToGame(GameHubCommand::Ping, "Pong");
    host_->SimulateReceiveCommandFromGame(GameHubCommand::Ping, std::nullopt);
    EXPECT_EQ(host_->Name(), "");
}

TEST_F(WebViewWebGLGameTest, ACloseRequestOfTheViewReportsCloseGameAndStopsTheServer) {
    testsupport::TempDir root;
    std::ofstream(root.Path() / "index.html") << "<html></html>";
    host_->OpenLocalWebGLHttpServer(root.Path());
    ASSERT_EQ(view_->Loads().size(), 1u);
    const auto port = testsupport::PortOf(view_->Loads()[0]);
    ASSERT_TRUE(testsupport::RawHttpClient::CanConnect(port));
    bool viewAliveWhenReported = false;
    host_->OnReceiveEvent().Add([&](GameHubCommand, const std::optional<std::string>&) {
        viewAliveWhenReported = view_->StopCount() == 0;
    });

    view_->RequestClose();

    EXPECT_EQ(received_, (std::vector<Received>{{GameHubCommand::CloseGame, ""}}));
    EXPECT_TRUE(viewAliveWhenReported);
    EXPECT_FALSE(testsupport::RawHttpClient::CanConnect(port));
    EXPECT_TRUE(ViewGone());
}

TEST_F(WebViewWebGLGameTest, DisposingTwiceOrByDestructionIsSafe) {
    testsupport::TempDir root;
    host_->OpenLocalWebGLHttpServer(root.Path());
    const auto port = testsupport::PortOf(view_->Loads()[0]);

    host_->Close();
    host_->Close();
    EXPECT_EQ(view_->StopCount(), 1);
    EXPECT_FALSE(testsupport::RawHttpClient::CanConnect(port));
    EXPECT_EQ(log_->CountContaining("Server stopped"), 1u);
    EXPECT_TRUE(ViewGone());
    host_.reset();

    auto& other = static_cast<ScriptedWebView&>(WebViewFactory::Create());
    const platform::Handle<platform::SceneObject> otherObject(other.Object());
    auto second = std::make_shared<WebViewWebGLGame>(other);
    second->OpenLocalWebGLHttpServer(root.Path());
    const auto secondPort = testsupport::PortOf(other.Loads()[0]);
    second.reset();
    EXPECT_FALSE(testsupport::RawHttpClient::CanConnect(secondPort));
    scope_.Step();
    EXPECT_FALSE(otherObject);
}

TEST_F(WebViewWebGLGameTest, AListenerMayLetGoOfTheHostWhileItCloses) {
    hub::WebViewProvider provider;
    auto model = std::make_shared<hub::GamePreviewModel>();
    model->provider = hub::GameProvider::Native;
    provider.Bind(host_, host_, model);
    host_->OpenUrl(GameUrl);
    std::weak_ptr<WebViewWebGLGame> watch = host_;
    std::vector<Received> seen;
    provider.OnReceiveEvent().Add([&](GameHubCommand command, const std::optional<std::string>& values) {
        seen.push_back({command, values});
        provider.Unbind();
        host_.reset();
    });

    view_->RequestClose();

    EXPECT_EQ(seen, (std::vector<Received>{{GameHubCommand::CloseGame, ""}}));
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(ViewGone());
}

TEST_F(WebViewWebGLGameTest, PageEventsKeepTheViewInItsFrameAndOutOfFullScreen) {
    auto& area = *platform::SceneObject::CreateUI("GameArea").GetRectTransform();
    area.SetPivot({0, 0});
    area.SetAnchoredPosition({40, 120});
    area.SetSizeDelta({640, 900});
    host_->SetReferenceRect(&area);
    int started = 0;
    host_->OnPluginStarted().Add([&] { ++started; });
    host_->OpenUrl(GameUrl);
    view_->ClearCalls();

    view_->StartPage(GameUrl);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(view_->Frame(), area.WorldRect());
    EXPECT_EQ(view_->Calls(), (std::vector<std::string>{"SetEmbeddedToolbarShowing(False)",
                                                        "SetOpenLinksInExternalBrowser(True)",
                                                        "SetFrame(40, 120, 640, 900)"}));

    view_->FinishPage();
    EXPECT_EQ(view_->EvaluatedScripts(),
              (std::vector<std::string>{std::string(BridgePageScripts::FullScreenBlocker)}));
    view_->CompletePendingScripts();
    EXPECT_TRUE(log_->Contains("[WebViewWebGLGame] Exit FullScreen Mode "));

    view_->SetScriptResponder([](const ScriptedWebView::Script&) { return WebViewResultPayload{"1", "no"}; });
    view_->FinishPage();
    view_->CompletePendingScripts();
    EXPECT_TRUE(log_->Contains("[WebViewWebGLGame] Exit FullScreen Error"));
}

TEST_F(WebViewWebGLGameTest, OtherViewEventsAreOnlyLogged) {
    Open();
    platform::Screen::SetTurnFrames(0);

    view_->FailLoading(-1004, "Could not connect");
    view_->OpenMultipleWindow("7");
    platform::Screen::SetOrientation(platform::ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(view_->FilterRequest("https://cdn.example.com/ad.js"));
    EXPECT_TRUE(view_->FilterRequest("hubview://message?command=Ping&values=null"));

    EXPECT_TRUE(log_->Contains("WebView Load Error: code=-1004; message=Could not connect"));
    EXPECT_TRUE(log_->Contains(std::string("OPEN multiple window: id=7; url=") + GameUrl));
    EXPECT_TRUE(log_->Contains("WebView orientation change to: LandscapeLeft"));
    EXPECT_TRUE(log_->Contains("Capture url: https://cdn.example.com/ad.js"));
    EXPECT_FALSE(log_->Contains("Capture url: hubview"));
    EXPECT_TRUE(received_.empty());
}

TEST_F(WebViewWebGLGameTest, DebugAccessAndName) {
    Open();
    host_->SetName("com.brindlecove.tides");
    EXPECT_EQ(view_->Object().Name(), "com.brindlecove.tides");
    EXPECT_EQ(host_->Name(), "com.brindlecove.tides");

    host_->DebugEnable();
    host_->DebugSpyOnLoad(0.7f);
    host_->DebugSetActiveToolbar(true);
    EXPECT_TRUE(view_->CurrentSettings().verboseLogging);
    EXPECT_TRUE(view_->CurrentSettings().webContentsDebuggingEnabled);
    EXPECT_FLOAT_EQ(view_->Alpha(), 0.7f);
    EXPECT_TRUE(view_->EmbeddedToolbarShowing());

    host_->SendToGame(GameHubCommand::Ping, "Pong");
    host_->SimulateReceiveCommandFromGame(GameHubCommand::SystemInitialize, std::nullopt);
    EXPECT_EQ(received_, (std::vector<Received>{{GameHubCommand::SystemInitialize, std::nullopt}}));
    EXPECT_EQ(view_->AddedScripts().size(), 3u);
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{SendCall("Ping;Pong")}));
}

}  // namespace
