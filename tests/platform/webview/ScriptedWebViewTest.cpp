#include "platform/webview/ScriptedWebView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/webview/WebViewFactory.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using platform::IWebView;
using platform::ScriptedWebView;
using platform::WebViewFactory;
using platform::WebViewResultPayload;

class ScriptedWebViewTest : public ::testing::Test {
protected:
    ScriptedWebViewTest() { WebViewFactory::SetBackend(ScriptedWebView::Backend()); }
    ~ScriptedWebViewTest() override { WebViewFactory::ClearBackend(); }

    ScriptedWebView& NewView() { return static_cast<ScriptedWebView&>(WebViewFactory::Create()); }

    testsupport::SceneScope scope_;
};

TEST_F(ScriptedWebViewTest, FactoryNeedsASupportedBackend) {
    WebViewFactory::ClearBackend();
    EXPECT_FALSE(WebViewFactory::IsWebViewSupported());
    EXPECT_THROW(WebViewFactory::Create(), platform::InvalidOperationException);

    WebViewFactory::SetBackend({[] { return false; }, [](platform::SceneObject& o) -> IWebView& {
                                    return o.AddComponent<ScriptedWebView>();
                                }});
    EXPECT_FALSE(WebViewFactory::IsWebViewSupported());
    EXPECT_THROW(WebViewFactory::Create(), platform::InvalidOperationException);
    EXPECT_EQ(platform::SceneObject::Find(WebViewFactory::DefaultObjectName), nullptr);

    EXPECT_THROW(WebViewFactory::SetBackend({}), platform::ArgumentNullException);
}

TEST_F(ScriptedWebViewTest, FactoryCreatesTheViewOnItsOwnObject) {
    ScriptedWebView* seen = nullptr;
    WebViewFactory::SetBackend(ScriptedWebView::Backend([&](ScriptedWebView& view) { seen = &view; }));
    EXPECT_TRUE(WebViewFactory::IsWebViewSupported());

    auto& view = WebViewFactory::Create(nullptr, "com.example.game");
    EXPECT_EQ(seen, &view);
    EXPECT_EQ(view.Object().Name(), "com.example.game");
    EXPECT_EQ(platform::SceneObject::Find("com.example.game")->GetComponent<IWebView>(), &view);
    EXPECT_EQ(view.Frame(), platform::Rect(0, 0, static_cast<float>(platform::Screen::Width()),
                                           static_cast<float>(platform::Screen::Height())));
    EXPECT_FALSE(view.IsShowing());
}

TEST_F(ScriptedWebViewTest, AFailingAttachLeavesNoObject) {
    WebViewFactory::SetBackend({[] { return true; }, [](platform::SceneObject&) -> IWebView& {
                                    throw platform::InvalidOperationException("no view");
                                }});
    EXPECT_THROW(WebViewFactory::Create(nullptr, "broken"), platform::InvalidOperationException);
    EXPECT_EQ(platform::SceneObject::Find("broken"), nullptr);
}

TEST_F(ScriptedWebViewTest, RecordsEveryCallInOrder) {
    auto& view = NewView();
    IWebView& web = view;
    web.SetAllowFileAccess(false);
    web.SetAllowFileAccessFromFileURLs(true);
    web.SetAlpha(1.7f);
    web.SetAlpha(0.0f);
    web.SetUserInteractionEnabled(false);
    web.SetEmbeddedToolbarShowing(false);
    web.SetOpenLinksInExternalBrowser(true);
    web.SetWebContentsDebuggingEnabled(true);
    web.SetVerboseLogging(true);
    web.SetFrame({10, 20, 300, 400});
    web.SetRequestFilter([](const std::string&) { return true; });
    web.Load("http://localhost:8080/index.html");
    web.Show();
    web.Stop();
    web.CleanCache();

    EXPECT_EQ(view.Calls(), (std::vector<std::string>{
                                "SetAllowFileAccess(False)",
                                "SetAllowFileAccessFromFileURLs(True)",
                                "SetAlpha(1)",
                                "SetAlpha(0)",
                                "SetUserInteractionEnabled(False)",
                                "SetEmbeddedToolbarShowing(False)",
                                "SetOpenLinksInExternalBrowser(True)",
                                "SetWebContentsDebuggingEnabled(True)",
                                "SetVerboseLogging(True)",
                                "SetFrame(10, 20, 300, 400)",
                                "SetRequestFilter(set)",
                                "Load(http://localhost:8080/index.html)",
                                "Show()",
                                "Stop()",
                                "CleanCache()",
                            }));
    EXPECT_FLOAT_EQ(view.Alpha(), 0.0f);
    EXPECT_FALSE(view.UserInteractionEnabled());
    EXPECT_TRUE(view.IsShowing());
    EXPECT_FALSE(view.CurrentSettings().allowFileAccess);
    EXPECT_TRUE(view.CurrentSettings().allowFileAccessFromFileURLs);
    EXPECT_TRUE(view.CurrentSettings().openLinksInExternalBrowser);
    EXPECT_EQ(view.Frame(), platform::Rect(10, 20, 300, 400));
    EXPECT_EQ(view.Loads(), std::vector<std::string>{"http://localhost:8080/index.html"});
    EXPECT_EQ(view.StopCount(), 1);
    EXPECT_EQ(view.CleanCacheCount(), 1);
}

TEST_F(ScriptedWebViewTest, ScriptsCompleteInOrderWithTheResponderResult) {
    auto& view = NewView();
    view.SetScriptResponder([](const ScriptedWebView::Script& script) {
        return script.script == "fail()" ? WebViewResultPayload{"699", "ReferenceError"}
                                         : WebViewResultPayload{"0", script.script};
    });
    std::vector<std::string> seen;
    auto record = [&](const WebViewResultPayload& result) { seen.push_back(result.resultCode + ":" + result.data); };
    view.AddJavaScript("function f() {}", record);
    view.EvaluateJavaScript("fail()", record);
    view.EvaluateJavaScript("later()", [&](const WebViewResultPayload& result) {
        record(result);
        view.EvaluateJavaScript("fromCompletion()", record);
    });
    view.EvaluateJavaScript("silent()", {});
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(view.PendingScriptCount(), 4u);

    EXPECT_EQ(view.CompletePendingScripts(), 5u);
    EXPECT_EQ(seen, (std::vector<std::string>{"0:function f() {}", "699:ReferenceError", "0:later()",
                                              "0:fromCompletion()"}));
    EXPECT_EQ(view.AddedScripts(), std::vector<std::string>{"function f() {}"});
    EXPECT_EQ(view.EvaluatedScripts(),
              (std::vector<std::string>{"fail()", "later()", "silent()", "fromCompletion()"}));
}

TEST_F(ScriptedWebViewTest, PageEventsReachListeners) {
    auto& view = NewView();
    std::vector<std::string> events;
    view.OnPageStarted().Add([&](const std::string& url) { events.push_back("started " + url); });
    view.OnPageFinished().Add([&](int status, const std::string& url) {
        events.push_back("finished " + std::to_string(status) + " " + url);
    });
    view.OnLoadingErrorReceived().Add([&](int code, const std::string& message) {
        events.push_back("error " + std::to_string(code) + " " + message);
    });
    view.OnCloseRequested().Add([&] { events.push_back("close"); });
    view.OnMultipleWindowOpened().Add([&](const std::string& id) { events.push_back("window " + id); });
    view.OnMessageReceived().Add([&](const platform::WebViewMessage& message) {
        events.push_back("message " + message.Path() + " " + *message.Find("command"));
    });
    view.OnOrientationChanged().Add([&](platform::ScreenOrientation orientation) {
        events.push_back("turned " + platform::ToString(orientation));
    });

    view.StartPage("http://localhost/a");
    view.FinishPage();
    view.FailLoading(-1003, "host not found");
    view.DeliverMessage("hubview://message?command=Ping&values=null");
    view.OpenMultipleWindow("7");
    platform::Screen::SetOrientation(platform::ScreenOrientation::LandscapeLeft);
    view.RequestClose();

    EXPECT_EQ(view.Url(), "http://localhost/a");
    EXPECT_EQ(events, (std::vector<std::string>{"started http://localhost/a", "finished 200 http://localhost/a",
                                                "error -1003 host not found", "message message Ping", "window 7",
                                                "turned LandscapeLeft", "close"}));
    EXPECT_THROW(view.DeliverMessage("http://localhost/"), platform::ArgumentException);
}

TEST_F(ScriptedWebViewTest, TheBackKeyAsksAShownViewToCloseOncePerPress) {
    auto& shown = NewView();
    auto& hidden = NewView();
    shown.Show();
    shown.SetAlpha(0.0f);
    int shownCloses = 0;
    int hiddenCloses = 0;
    shown.OnCloseRequested().Add([&] { ++shownCloses; });
    hidden.OnCloseRequested().Add([&] { ++hiddenCloses; });

    scope_.Step();
    EXPECT_EQ(shownCloses, 0);
    platform::Input::SetKey(platform::KeyCode::Escape, true);
    scope_.Step(3);
    platform::Input::SetKey(platform::KeyCode::Escape, false);
    scope_.Step();
    EXPECT_EQ(shownCloses, 1) << "an invisible page still answers; holding the key is one press";
    EXPECT_EQ(hiddenCloses, 0);
}

TEST_F(ScriptedWebViewTest, AFailingListenerIsReportedAndTheViewGoesOn) {
    testsupport::ScopedLogCapture log;
    auto& view = NewView();
    int calls = 0;
    view.OnMessageReceived().Add([&](const platform::WebViewMessage& message) {
        ++calls;
        if (message.Path() == "foo") throw platform::InvalidOperationException("foo");
    });
    view.SetRequestFilter([](const std::string&) -> bool { throw platform::FormatException("bad filter"); });

    view.DeliverMessage("hubview://foo");
    view.DeliverMessage("hubview://message?command=Ping");
    EXPECT_TRUE(view.FilterRequest("http://localhost/"));

    EXPECT_EQ(calls, 2);
    const auto entries = log->Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].type, platform::LogType::Exception);
    EXPECT_EQ(entries[0].text, "InvalidOperationException: foo");
    EXPECT_EQ(entries[0].context, &view.Object());
    EXPECT_EQ(entries[1].text, "FormatException: bad filter");
}

TEST_F(ScriptedWebViewTest, FilterDecidesNavigations) {
    auto& view = NewView();
    EXPECT_TRUE(view.FilterRequest("http://anything/"));
    std::vector<std::string> asked;
    view.SetRequestFilter([&](const std::string& url) {
        asked.push_back(url);
        return url.starts_with("http://localhost");
    });
    EXPECT_TRUE(view.FilterRequest("http://localhost/index.html"));
    EXPECT_FALSE(view.FilterRequest("https://ads.example/"));
    EXPECT_EQ(asked.size(), 2u);
    view.SetRequestFilter({});
    EXPECT_FALSE(view.HasRequestFilter());
}

TEST_F(ScriptedWebViewTest, ThePageFilterDecidesWhichPagesStartAndMessagesCarryThePagesOrigin) {
    testsupport::ScopedLogCapture log;
    auto& view = NewView();
    std::vector<std::string> started;
    std::vector<std::string> senders;
    view.OnPageStarted().Add([&](const std::string& url) { started.push_back(url); });
    view.OnMessageReceived().Add([&](const platform::WebViewMessage& m) { senders.push_back(m.SenderOrigin()); });
    view.DeliverMessage("hubview://message?command=Ping");
    view.Load("http://localhost:4000/index.html");
    view.DeliverMessage("hubview://message?command=Ping");

    view.SetPageFilter([](const std::string& url) {
        if (url.starts_with("throw:")) throw platform::InvalidOperationException("filter failed");
        return url.starts_with("http://localhost:4000/");
    });
    EXPECT_TRUE(view.StartPage("http://localhost:4000/level2.html"));
    EXPECT_FALSE(view.StartPage("https://evil.example/"));
    EXPECT_FALSE(view.StartPage("throw:"));
    view.DeliverMessage("hubview://message?command=Ping");

    EXPECT_EQ(started, (std::vector<std::string>{"http://localhost:4000/level2.html"}));
    EXPECT_EQ(view.Url(), "http://localhost:4000/level2.html");
    EXPECT_EQ(senders, (std::vector<std::string>{"", "http://localhost:4000", "http://localhost:4000"}));
    EXPECT_TRUE(log->Contains("filter failed"));
    view.SetPageFilter({});
    EXPECT_FALSE(view.HasPageFilter());
    EXPECT_TRUE(view.StartPage("https://evil.example/"));
}

TEST_F(ScriptedWebViewTest, ADestroyedViewDropsItsPendingScriptsAndEvents) {
    auto& view = NewView();
    int events = 0;
    int completions = 0;
    view.OnMessageReceived().Add([&](const platform::WebViewMessage&) { ++events; });
    view.OnOrientationChanged().Add([&](platform::ScreenOrientation) { ++events; });
    view.EvaluateJavaScript("pending()", [&](const WebViewResultPayload&) { ++completions; });

    platform::SceneObject::DestroyImmediate(view.Object());
    // Still readable until the end of the frame.
    EXPECT_EQ(view.CompletePendingScripts(), 0u);
    view.DeliverMessage("hubview://message?command=Ping");
    platform::Screen::SetOrientation(platform::ScreenOrientation::LandscapeRight);
    view.Load("http://localhost/");

    EXPECT_EQ(events, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(view.Loads().empty());
}

}  // namespace
