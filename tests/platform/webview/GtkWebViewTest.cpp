#include "platform/webview/GtkWebView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/NativeViewCover.h"
#include "platform/scene/SceneObject.h"
#include "platform/webview/GtkMainContext.h"
#include "platform/webview/WebViewFactory.h"
#include "tests/support/CiSkip.h"
#include "tests/support/SceneScope.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/WebViewFrames.h"
#include "tests/support/WebViewInput.h"

namespace {

using platform::GtkWebView;
using platform::WebViewFactory;
using platform::WebViewMessage;
using platform::WebViewResultPayload;

// The real WebKitGTK view; needs a display (scripts/test.sh runs the tests under
// xvfb-run when there is none).
class GtkWebViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::HasDisplay()) HUB_SKIP_OR_FAIL_ON_CI("needs a display; run under xvfb-run");
        ASSERT_TRUE(platform::GtkMainContext::Initialize());
        GtkWebView::SetDataDirectory(DataFolder());
        WebViewFactory::SetBackend(GtkWebView::Backend());
        view_ = &static_cast<GtkWebView&>(WebViewFactory::Create());
        view_->SetFrame({0, 0, 640, 480});
        view_->Show();
        view_->OnMessageReceived().Add([this](const WebViewMessage& message) { messages_.push_back(message); });
        view_->OnPageFinished().Add([this](int, const std::string& url) { finished_.push_back(url); });
    }

    void TearDown() override {
        WebViewFactory::ClearBackend();
        GtkWebView::SetExternalLinkOpener({});
        GtkWebView::SetDataDirectory({});
    }

    std::filesystem::path DataFolder() const { return dir_.Path() / "webkit"; }

    bool RunUntil(const std::function<bool()>& done) {
        return testsupport::RunFramesUntil(scope_.Frames(), done, std::chrono::seconds(30));
    }

    // A page in the temporary folder; its file URL.
    std::string Page(const std::string& name, const std::string& script, const std::string& body = {}) {
        const auto path = dir_.Path() / name;
        std::ofstream(path) << "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>" << body
                            << "<script>" << script << "</script></body></html>";
        return "file://" + path.string();
    }

    void LoadAndWait(const std::string& url) {
        const auto before = finished_.size();
        view_->Load(url);
        ASSERT_TRUE(RunUntil([&] { return finished_.size() > before; })) << url;
        EXPECT_EQ(finished_.back(), url);
    }

    WebViewResultPayload Evaluate(const std::string& script) {
        std::optional<WebViewResultPayload> result;
        view_->EvaluateJavaScript(script, [&](const WebViewResultPayload& r) { result = r; });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); })) << script;
        return result.value_or(WebViewResultPayload{"timeout", {}});
    }

    std::vector<std::string> MessagesOn(const std::string& path) const {
        std::vector<std::string> values;
        for (const auto& m : messages_)
            if (m.Path() == path) values.push_back(m.Find("i") ? *m.Find("i") : "");
        return values;
    }

    testsupport::SceneScope scope_;
    testsupport::TempDir dir_;
    GtkWebView* view_ = nullptr;
    std::vector<WebViewMessage> messages_;
    std::vector<std::string> finished_;
};

TEST_F(GtkWebViewTest, LoadsAPageStartedThenFinished) {
    std::vector<std::string> events;
    view_->OnPageStarted().Add([&](const std::string& url) { events.push_back("started " + url); });
    view_->OnPageFinished().Add([&](int, const std::string& url) { events.push_back("finished " + url); });
    const auto url = Page("index.html", "document.title = 'ready';");

    LoadAndWait(url);

    EXPECT_EQ(events, (std::vector<std::string>{"started " + url, "finished " + url}));
    EXPECT_EQ(view_->Url(), url);
    EXPECT_EQ(Evaluate("document.title").data, "ready");
}

TEST_F(GtkWebViewTest, SchemeNavigationsAreDeliveredAndNeverLoad) {
    int started = 0;
    view_->OnPageStarted().Add([&](const std::string&) { ++started; });
    const auto url = Page("index.html",
                          "location.href = 'hubview://message?command=SystemInitialize&values=a%22b%0Ac';");
    LoadAndWait(url);

    ASSERT_TRUE(RunUntil([&] { return !messages_.empty(); }));
    EXPECT_EQ(messages_[0].Path(), "message");
    EXPECT_EQ(*messages_[0].Find("command"), "SystemInitialize");
    EXPECT_EQ(*messages_[0].Find("values"), "a\"b\nc");
    EXPECT_EQ(messages_[0].SenderOrigin(), "file://");

    // The page stays: a second navigation is caught the same way.
    EXPECT_EQ(Evaluate("location.href = 'hubview://progress?value=0.5'; document.readyState").resultCode, "0");
    ASSERT_TRUE(RunUntil([&] { return messages_.size() == 2; }));
    EXPECT_EQ(*messages_[1].Find("value"), "0.5");
    EXPECT_EQ(view_->Url(), url);
    EXPECT_EQ(started, 1);
}

TEST_F(GtkWebViewTest, PostedMessagesArriveAllAndInOrder) {
    // One burst of a hundred in one task of the page, text that is not of the
    // scheme in between (ignored), and the non-ASCII survives.
    LoadAndWait(Page("burst.html",
                     "for (var i = 0; i < 100; i++) {"
                     "  window.webkit.messageHandlers.hub.postMessage('hubview://burst?i=' + i);"
                     "  window.webkit.messageHandlers.hub.postMessage('not a message');"
                     "}"
                     "window.webkit.messageHandlers.hub.postMessage("
                     "  'hubview://text?i=' + encodeURIComponent('\\u00e9 \\ud83d\\ude00'));"));

    ASSERT_TRUE(RunUntil([&] { return MessagesOn("text").size() == 1; }));
    std::vector<std::string> expected;
    for (int i = 0; i < 100; ++i) expected.push_back(std::to_string(i));
    EXPECT_EQ(MessagesOn("burst"), expected);
    EXPECT_EQ(MessagesOn("text")[0], "\xC3\xA9 \xF0\x9F\x98\x80");
    EXPECT_EQ(messages_.size(), 101u);
}

// Two sites on two local servers: "game" pages and "other" pages, each page a
// script that posts its name as a message and may go on to an address.
class TwoSites {
public:
    TwoSites() {
        for (auto* server : {&game_, &other_}) {
            server->Routes().Get("/page", [](const httplib::Request& request, httplib::Response& response) {
                const auto next = request.get_param_value("next");
                response.set_content(
                    "<!DOCTYPE html><html><body><script>"
                    "window.webkit.messageHandlers.hub.postMessage('hubview://page?i=' + location.port);"
                    "localStorage.setItem('visited', location.href);" +
                        (next.empty() ? std::string() : "location.href = '" + next + "';") +
                        "</script></body></html>",
                    "text/html");
            });
            server->Start();
        }
    }

    std::string Game(const std::string& next = {}) const { return Page(game_, next); }
    std::string Other(const std::string& next = {}) const { return Page(other_, next); }
    std::string GameOrigin() const { return game_.Url(""); }
    std::string OtherOrigin() const { return other_.Url(""); }

private:
    static std::string Page(const testsupport::LocalHttpServer& server, const std::string& next) {
        return server.Url("/page") + (next.empty() ? "" : "?next=" + httplib::detail::encode_query_param(next));
    }

    testsupport::LocalHttpServer game_;
    testsupport::LocalHttpServer other_;
};

TEST_F(GtkWebViewTest, APageThatMovesOnStartsWithTheAddressBeingLoaded) {
    TwoSites sites;
    std::vector<std::string> started;
    view_->OnPageStarted().Add([&](const std::string& url) { started.push_back(url); });
    const auto next = sites.Other();
    const auto first = sites.Game(next);

    view_->Load(first);
    ASSERT_TRUE(RunUntil([&] { return finished_.size() == 2; }));

    EXPECT_EQ(started, (std::vector<std::string>{first, next}));
    EXPECT_EQ(finished_, (std::vector<std::string>{first, next}));
}

TEST_F(GtkWebViewTest, MessagesCarryTheOriginOfThePageThatSentThem) {
    TwoSites sites;
    view_->Load(sites.Game(sites.Other()));
    ASSERT_TRUE(RunUntil([&] { return MessagesOn("page").size() == 2; }));

    EXPECT_EQ(messages_[0].SenderOrigin(), sites.GameOrigin());
    EXPECT_EQ(messages_[1].SenderOrigin(), sites.OtherOrigin());
}

TEST_F(GtkWebViewTest, APageTheFilterRefusesNeverReplacesTheCurrentOne) {
    TwoSites sites;
    std::vector<std::string> asked;
    view_->SetPageFilter([&](const std::string& url) {
        asked.push_back(url);
        return url.starts_with(sites.GameOrigin());
    });
    std::vector<std::string> started;
    view_->OnPageStarted().Add([&](const std::string& url) { started.push_back(url); });
    std::vector<int> errors;
    view_->OnLoadingErrorReceived().Add([&](int code, const std::string&) { errors.push_back(code); });
    const auto refused = sites.Other();
    const auto first = sites.Game(refused);

    view_->Load(first);
    ASSERT_TRUE(RunUntil([&] { return asked.size() == 2 && !errors.empty(); }));

    EXPECT_EQ(asked, (std::vector<std::string>{first, refused}));
    EXPECT_EQ(started, (std::vector<std::string>{first}));
    EXPECT_EQ(finished_, (std::vector<std::string>{first}));
    EXPECT_EQ(Evaluate("location.href").data, first);
    EXPECT_EQ(Evaluate("window.webkit.messageHandlers.hub.postMessage('hubview://still?i=here'); 0").resultCode, "0");
    ASSERT_TRUE(RunUntil([&] { return !MessagesOn("still").empty(); }));
    EXPECT_EQ(messages_.back().SenderOrigin(), sites.GameOrigin());
}

TEST_F(GtkWebViewTest, WebKitKeepsItsDataInTheFolderOfTheView) {
    TwoSites sites;
    LoadAndWait(sites.Game());
    EXPECT_EQ(Evaluate("localStorage.getItem('visited')").data, sites.Game());

    const auto files = [](const std::filesystem::path& folder) {
        std::size_t count = 0;
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            count += it->is_regular_file() ? 1 : 0;
        return count;
    };
    // The page's storage and WebKit's caches, not the user's data folder.
    EXPECT_GT(files(DataFolder() / "data"), 0u);
    EXPECT_GT(files(DataFolder() / "cache"), 0u);
}

TEST_F(GtkWebViewTest, EvaluatesScriptsWithAResultCode) {
    LoadAndWait(Page("index.html", ""));
    struct Case {
        const char* script;
        bool succeeds;
        const char* data;
    };
    const std::vector<Case> cases = {
        {"6 * 7", true, "42"},
        {"'text with \"quotes\"'", true, "text with \"quotes\""},
        {"undefined", true, ""},
        {"null", true, ""},
        {"throw new Error('boom')", false, nullptr},
        {"notDefinedAnywhere()", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const auto result = Evaluate(c.script);
        EXPECT_EQ(result.Succeeded(), c.succeeds);
        if (c.succeeds)
            EXPECT_EQ(result.data, c.data);
        else
            EXPECT_FALSE(result.data.empty());
    }
}

TEST_F(GtkWebViewTest, AddedDefinitionsServeLaterScriptsInCallOrder) {
    LoadAndWait(Page("index.html", ""));
    std::vector<std::string> order;
    view_->AddJavaScript("function SendDataToGameViewFromHub(data) { window.received = data; }",
                         [&](const WebViewResultPayload& r) { order.push_back("added " + r.resultCode); });
    for (int i = 0; i < 3; ++i)
        view_->EvaluateJavaScript("SendDataToGameViewFromHub('" + std::to_string(i) + "'); window.received",
                                  [&](const WebViewResultPayload& r) { order.push_back(r.data); });
    ASSERT_TRUE(RunUntil([&] { return order.size() == 4; }));
    EXPECT_EQ(order, (std::vector<std::string>{"added 0", "0", "1", "2"}));
}

TEST_F(GtkWebViewTest, WindowCloseFromThePageRequestsCloseOnce) {
    int closes = 0;
    view_->OnCloseRequested().Add([&] { ++closes; });
    LoadAndWait(Page("index.html", ""));

    EXPECT_EQ(Evaluate("window.close(); 'asked'").data, "asked");
    ASSERT_TRUE(RunUntil([&] { return closes > 0; }));
    // The view stays until its owner destroys it.
    EXPECT_EQ(Evaluate("'still here'").data, "still here");
    EXPECT_EQ(closes, 1);
}

TEST_F(GtkWebViewTest, FullScreenAskedByThePageIsRefused) {
    LoadAndWait(Page("index.html",
                     "document.addEventListener('fullscreenchange', function () {"
                     "  window.webkit.messageHandlers.hub.postMessage("
                     "    'hubview://fullscreen?i=' + (document.fullscreenElement ? 'in' : 'out'));"
                     "});"));
    bool everFullScreen = false;
    EXPECT_EQ(Evaluate("document.documentElement.requestFullscreen().catch(function () {}); 0").resultCode, "0");
    const bool settled = RunUntil([&] {
        everFullScreen = everFullScreen || view_->IsWindowFullScreen();
        const auto changes = MessagesOn("fullscreen");
        return !changes.empty() && changes.back() == "out";
    });
    EXPECT_TRUE(settled);
    EXPECT_FALSE(everFullScreen);
    EXPECT_EQ(Evaluate("String(document.fullscreenElement)").data, "null");
}

TEST_F(GtkWebViewTest, AnInvisibleUntouchableViewKeepsRunningItsPage) {
    view_->SetAlpha(0.0f);
    view_->SetUserInteractionEnabled(false);
    LoadAndWait(Page("frames.html",
                     "var frames = 0;"
                     "function tick() {"
                     "  if (++frames === 10) { location.href = 'hubview://ticked?i=' + frames; return; }"
                     "  requestAnimationFrame(tick);"
                     "}"
                     "requestAnimationFrame(tick);"
                     "setTimeout(function () { location.href = 'hubview://timer?i=1'; }, 10);"));
    ASSERT_TRUE(RunUntil([&] { return !MessagesOn("ticked").empty() && !MessagesOn("timer").empty(); }));
    EXPECT_FLOAT_EQ(view_->Alpha(), 0.0f);
    EXPECT_FALSE(view_->UserInteractionEnabled());
}

TEST_F(GtkWebViewTest, AFullWindowCoverHidesTheViewUntilTheLastCoverIsGone) {
    LoadAndWait(Page("index.html", ""));
    const auto state = [&] { return Evaluate("document.visibilityState").data; };
    ASSERT_TRUE(RunUntil([&] { return state() == "visible"; }));

    platform::NativeViewCover::Shared()->Push();
    platform::NativeViewCover::Shared()->Push();
    EXPECT_TRUE(RunUntil([&] { return state() == "hidden"; }));
    platform::NativeViewCover::Shared()->Pop();
    view_->Show();
    scope_.Step();
    EXPECT_EQ(state(), "hidden") << "one cover is still up";
    platform::NativeViewCover::Shared()->Pop();
    EXPECT_TRUE(RunUntil([&] { return state() == "visible"; }));
    EXPECT_TRUE(view_->IsShowing());

    // A view hidden by its owner stays hidden when the cover goes.
    view_->Hide();
    platform::NativeViewCover::Shared()->Push();
    platform::NativeViewCover::Shared()->Pop();
    EXPECT_TRUE(RunUntil([&] { return state() == "hidden"; }));
}

TEST_F(GtkWebViewTest, TheRequestFilterSeesNavigationsAndCanRefuseThem) {
    std::vector<std::string> asked;
    view_->SetRequestFilter([&](const std::string& url) {
        asked.push_back(url);
        return url.find("refused.html") == std::string::npos;
    });
    const auto page = Page("index.html", "");
    const auto refused = Page("refused.html", "");
    LoadAndWait(page);

    EXPECT_EQ(Evaluate("location.href = 'refused.html'; 0").resultCode, "0");
    ASSERT_TRUE(RunUntil([&] { return asked.size() == 2; }));
    EXPECT_EQ(asked, (std::vector<std::string>{page, refused}));
    EXPECT_EQ(Evaluate("location.href").data, page);
}

TEST_F(GtkWebViewTest, AFailedLoadRaisesTheErrorAndNoFinish) {
    std::vector<int> codes;
    view_->OnLoadingErrorReceived().Add([&](int code, const std::string& message) {
        codes.push_back(code);
        EXPECT_FALSE(message.empty());
    });
    view_->Load("file://" + (dir_.Path() / "missing.html").string());
    ASSERT_TRUE(RunUntil([&] { return !codes.empty(); }));
    // A later good load shows that the failed one never finished.
    LoadAndWait(Page("index.html", ""));
    EXPECT_EQ(finished_.size(), 1u);
    EXPECT_EQ(codes.size(), 1u);
}

TEST_F(GtkWebViewTest, FileAccessSwitchesApply) {
    std::ofstream(dir_.Path() / "data.txt") << "local data";
    const auto page = Page("index.html",
                           "function readSibling() {"
                           "  var request = new XMLHttpRequest();"
                           "  try { request.open('GET', 'data.txt', false); request.send(); return request.responseText; }"
                           "  catch (e) { return 'refused'; }"
                           "}");
    LoadAndWait(page);
    EXPECT_EQ(Evaluate("readSibling()").data, "refused");

    view_->SetAllowFileAccessFromFileURLs(true);
    LoadAndWait(page);
    EXPECT_EQ(Evaluate("readSibling()").data, "local data");

    std::vector<int> codes;
    view_->OnLoadingErrorReceived().Add([&](int code, const std::string&) { codes.push_back(code); });
    view_->SetAllowFileAccess(false);
    view_->Load(Page("other.html", ""));
    ASSERT_TRUE(RunUntil([&] { return !codes.empty(); }));
    EXPECT_EQ(view_->Url(), page);
}

TEST_F(GtkWebViewTest, NewWindowsAreOnlyReportedUntilLinksGoOutside) {
    std::vector<std::string> opened;
    GtkWebView::SetExternalLinkOpener([&](const std::string& url) { opened.push_back(url); });
    std::vector<std::string> windows;
    view_->OnMultipleWindowOpened().Add([&](const std::string& id) { windows.push_back(id); });
    const auto page = Page("index.html", "", "<a id=\"blank\" target=\"_blank\" href=\"https://example.com/blank\">b</a>");
    LoadAndWait(page);

    EXPECT_EQ(Evaluate("String(window.open('https://example.com/popup'))").data, "null");
    EXPECT_EQ(Evaluate("document.getElementById('blank').click(); 0").resultCode, "0");
    ASSERT_TRUE(RunUntil([&] { return windows.size() == 2; }));
    EXPECT_NE(windows[0], windows[1]);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Evaluate("location.href").data, page);
}

// Outside, the system's handler opens whatever it is given (files, mail, other
// programs): only web pages the user clicked go there; the hub's own scripts
// count as user actions to WebKit and must not.
TEST_F(GtkWebViewTest, OnlyTheUsersOwnClicksOnWebAddressesGoOutside) {
    testsupport::ScopedLogCapture log;
    std::vector<std::string> opened;
    GtkWebView::SetExternalLinkOpener([&](const std::string& url) { opened.push_back(url); });
    const auto page = Page("index.html",
                           "function setLink(href, target) {"
                           "  var link = document.getElementById('link'); link.href = href; link.target = target;"
                           "  return 0;"
                           "}",
                           "<a id=\"link\" href=\"#\" style=\"position:fixed;left:0;top:0;width:100%;height:100%\">x</a>");
    LoadAndWait(page);
    view_->SetOpenLinksInExternalBrowser(true);

    struct Case {
        const char* href;
        const char* target;
        bool byUser;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"https://example.com/more", "", true, true},
        {"http://example.com/blank", "_blank", true, true},
        {"https://example.com/scripted", "", false, false},
        {"https://example.com/scripted-blank", "_blank", false, false},
        {"mailto:someone@example.com", "", true, false},
        {"file:///etc/hostname", "", true, false},
        {"ftp://example.com/file", "_blank", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.href);
        const auto openedBefore = opened.size();
        const auto refusedBefore = log->CountContaining("Refused to open outside");
        ASSERT_EQ(Evaluate(std::string("setLink('") + c.href + "', '" + c.target + "')").resultCode, "0");
        if (c.byUser)
            ASSERT_TRUE(testsupport::ClickWebView(20, 20));
        else
            ASSERT_EQ(Evaluate("document.getElementById('link').click(); 0").resultCode, "0");
        ASSERT_TRUE(RunUntil([&] {
            return opened.size() > openedBefore || log->CountContaining("Refused to open outside") > refusedBefore;
        }));
        EXPECT_EQ(opened.size() > openedBefore, c.opens);
        if (c.opens) EXPECT_EQ(opened.back(), c.href);
        else EXPECT_TRUE(log->Contains(std::string("Refused to open outside: ") + c.href));
    }

    // Windows opened by script, one after another, open nothing (each script
    // counts as a user action to WebKit, which lets one window through).
    const auto refusedBefore = log->CountContaining("Refused to open outside");
    for (const char* url : {"https://example.com/a", "file:///etc/passwd", "ftp://example.com/b"})
        EXPECT_EQ(Evaluate(std::string("window.open('") + url + "'); 0").resultCode, "0");
    ASSERT_TRUE(RunUntil([&] { return log->CountContaining("Refused to open outside") == refusedBefore + 3; })) << ::testing::PrintToString(log->Lines());
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/more", "http://example.com/blank"}));
    EXPECT_EQ(Evaluate("location.href").data, page);
}

TEST_F(GtkWebViewTest, ADestroyedViewCompletesNothingMore) {
    LoadAndWait(Page("index.html", ""));
    int completions = 0;
    view_->EvaluateJavaScript("1", [&](const WebViewResultPayload&) { ++completions; });
    // At once, not at the end of a frame: the frame's own dispatch could deliver
    // the answer while the view is still alive.
    platform::SceneObject::DestroyImmediate(view_->Object());
    scope_.Step();
    view_ = nullptr;

    // A second view's round trip outlasts whatever the first could still deliver.
    auto& other = WebViewFactory::Create();
    std::optional<WebViewResultPayload> result;
    other.EvaluateJavaScript("2", [&](const WebViewResultPayload& r) { result = r; });
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result->data, "2");
    EXPECT_EQ(completions, 0);
}

TEST_F(GtkWebViewTest, AFailingListenerIsLoggedAndDeliveryGoesOn) {
    testsupport::ScopedLogCapture log;
    view_->OnMessageReceived().Add([](const WebViewMessage& message) {
        if (message.Path() == "foo") throw platform::InvalidOperationException("foo");
    });
    LoadAndWait(Page("index.html",
                     "window.webkit.messageHandlers.hub.postMessage('hubview://foo');"
                     "window.webkit.messageHandlers.hub.postMessage('hubview://after');"));
    ASSERT_TRUE(RunUntil([&] { return messages_.size() == 2; }));
    EXPECT_TRUE(log->Contains("InvalidOperationException: foo"));
}

}  // namespace
