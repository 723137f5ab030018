#include "platform/webview/ScriptedWebView.h"

#include <fmt/format.h>

#include <utility>

#include "platform/core/DotNetText.h"
#include "platform/core/Exception.h"
#include "platform/core/Math.h"
#include "platform/scene/SceneObject.h"
#include "platform/webview/UrlOrigin.h"

namespace platform {

WebViewBackend ScriptedWebView::Backend(std::function<void(ScriptedWebView&)> created) {
    return {
        [] { return true; },
        [created = std::move(created)](SceneObject& object) -> IWebView& {
            auto& view = object.AddComponent<ScriptedWebView>();
            if (created) created(view);
            return view;
        },
    };
}

ScriptedWebView::ScriptedWebView()
    : frame_(0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) {
    FollowScreenOrientation();
}

ScriptedWebView::ScriptedWebView(const ScriptedWebView& other)
    : IWebView(other),
      alpha_(other.alpha_),
      userInteractionEnabled_(other.userInteractionEnabled_),
      frame_(other.frame_),
      toolbarShowing_(other.toolbarShowing_),
      settings_(other.settings_),
      filter_(other.filter_),
      pageFilter_(other.pageFilter_),
      responder_(other.responder_) {
    FollowScreenOrientation();
}

ScriptedWebView::~ScriptedWebView() { StopFollowingScreenOrientation(); }

void ScriptedWebView::OnDestroy() {
    destroyed_ = true;
    StopFollowingScreenOrientation();
    pending_.clear();
}

void ScriptedWebView::Record(std::string call) { calls_.push_back(std::move(call)); }

void ScriptedWebView::SetAlpha(float alpha) {
    if (!Live()) return;
    alpha_ = Mathf::Clamp01(alpha);
    Record(fmt::format("SetAlpha({})", FloatText(alpha_)));
}

void ScriptedWebView::SetUserInteractionEnabled(bool enabled) {
    if (!Live()) return;
    userInteractionEnabled_ = enabled;
    Record(fmt::format("SetUserInteractionEnabled({})", BoolText(enabled)));
}

void ScriptedWebView::Show() {
    if (!Live()) return;
    showing_ = true;
    Record("Show()");
}

void ScriptedWebView::Hide() {
    if (!Live()) return;
    showing_ = false;
    Record("Hide()");
}

void ScriptedWebView::SetFrame(const Rect& frame) {
    if (!Live()) return;
    frame_ = frame;
    frames_.push_back(frame);
    Record(fmt::format("SetFrame({}, {}, {}, {})", FloatText(frame.x), FloatText(frame.y),
                       FloatText(frame.width), FloatText(frame.height)));
}

void ScriptedWebView::SetEmbeddedToolbarShowing(bool showing) {
    if (!Live()) return;
    toolbarShowing_ = showing;
    Record(fmt::format("SetEmbeddedToolbarShowing({})", BoolText(showing)));
}

void ScriptedWebView::SetAllowFileAccess(bool allow) {
    if (!Live()) return;
    settings_.allowFileAccess = allow;
    Record(fmt::format("SetAllowFileAccess({})", BoolText(allow)));
}

void ScriptedWebView::SetAllowFileAccessFromFileURLs(bool allow) {
    if (!Live()) return;
    settings_.allowFileAccessFromFileURLs = allow;
    Record(fmt::format("SetAllowFileAccessFromFileURLs({})", BoolText(allow)));
}

void ScriptedWebView::SetOpenLinksInExternalBrowser(bool open) {
    if (!Live()) return;
    settings_.openLinksInExternalBrowser = open;
    Record(fmt::format("SetOpenLinksInExternalBrowser({})", BoolText(open)));
}

void ScriptedWebView::SetWebContentsDebuggingEnabled(bool enabled) {
    if (!Live()) return;
    settings_.webContentsDebuggingEnabled = enabled;
    Record(fmt::format("SetWebContentsDebuggingEnabled({})", BoolText(enabled)));
}

void ScriptedWebView::SetVerboseLogging(bool verbose) {
    if (!Live()) return;
    settings_.verboseLogging = verbose;
    Record(fmt::format("SetVerboseLogging({})", BoolText(verbose)));
}

void ScriptedWebView::SetRequestFilter(RequestFilter filter) {
    if (!Live()) return;
    Record(fmt::format("SetRequestFilter({})", filter ? "set" : "none"));
    filter_ = std::move(filter);
}

void ScriptedWebView::SetPageFilter(PageFilter filter) {
    if (!Live()) return;
    Record(fmt::format("SetPageFilter({})", filter ? "set" : "none"));
    pageFilter_ = std::move(filter);
}

void ScriptedWebView::Load(const std::string& url) {
    if (!Live()) return;
    loads_.push_back(url);
    // The real view reports the address it was asked to load at once.
    url_ = url;
    Record(fmt::format("Load({})", url));
}

void ScriptedWebView::Stop() {
    if (!Live()) return;
    ++stopCount_;
    Record("Stop()");
}

void ScriptedWebView::CleanCache() {
    if (!Live()) return;
    ++cleanCacheCount_;
    Record("CleanCache()");
}

void ScriptedWebView::EvaluateJavaScript(const std::string& script, JavaScriptCompletion completion) {
    Give(ScriptKind::Evaluate, script, std::move(completion));
}

void ScriptedWebView::AddJavaScript(const std::string& script, JavaScriptCompletion completion) {
    Give(ScriptKind::Add, script, std::move(completion));
}

void ScriptedWebView::Give(ScriptKind kind, const std::string& script, JavaScriptCompletion completion) {
    if (!Live()) return;
    Record(fmt::format("{}({})", kind == ScriptKind::Evaluate ? "EvaluateJavaScript" : "AddJavaScript",
                       script));
    scripts_.push_back({kind, script});
    pending_.push_back({{kind, script}, std::move(completion)});
}

std::vector<std::string> ScriptedWebView::EvaluatedScripts() const {
    std::vector<std::string> out;
    for (const auto& s : scripts_)
        if (s.kind == ScriptKind::Evaluate) out.push_back(s.script);
    return out;
}

std::vector<std::string> ScriptedWebView::AddedScripts() const {
    std::vector<std::string> out;
    for (const auto& s : scripts_)
        if (s.kind == ScriptKind::Add) out.push_back(s.script);
    return out;
}

void ScriptedWebView::SetScriptResponder(ScriptResponder responder) { responder_ = std::move(responder); }

std::size_t ScriptedWebView::CompletePendingScripts() {
    std::size_t completed = 0;
    while (Live() && !pending_.empty()) {
        auto next = std::move(pending_.front());
        pending_.pop_front();
        ++completed;
        const auto result = responder_ ? responder_(next.script)
                                       : WebViewResultPayload{std::string(WebViewResultPayload::SuccessCode), {}};
        if (next.completion) Deliver([&] { next.completion(result); });
    }
    return completed;
}

void ScriptedWebView::DeliverMessage(const std::string& url) {
    auto message = WebViewMessage::Parse(url);
    if (!message) throw ArgumentException("Not a URL of the web view's message scheme.", "url");
    message->SetSenderOrigin(UrlOrigin(url_));
    DeliverMessage(*message);
}

void ScriptedWebView::DeliverMessage(const WebViewMessage& message) {
    if (!Live()) return;
    Deliver([&] { OnMessageReceived().Raise(message); });
}

bool ScriptedWebView::StartPage(const std::string& url) {
    if (!Live()) return false;
    bool allowed = !pageFilter_;
    if (const auto current = pageFilter_) Deliver([&] { allowed = current(url); });
    if (!allowed || !Live()) return false;
    url_ = url;
    Deliver([&] { OnPageStarted().Raise(url); });
    return true;
}

void ScriptedWebView::FinishPage(int statusCode) {
    if (!Live()) return;
    const auto url = url_;
    Deliver([&] { OnPageFinished().Raise(statusCode, url); });
}

void ScriptedWebView::FailLoading(int code, const std::string& message) {
    if (!Live()) return;
    Deliver([&] { OnLoadingErrorReceived().Raise(code, message); });
}

void ScriptedWebView::RequestClose() {
    if (!Live()) return;
    Deliver([&] { OnCloseRequested().Raise(); });
}

void ScriptedWebView::OpenMultipleWindow(const std::string& windowId) {
    if (!Live()) return;
    Deliver([&] { OnMultipleWindowOpened().Raise(windowId); });
}

bool ScriptedWebView::FilterRequest(const std::string& url) const {
    // As the real view: a failing filter is reported and the navigation allowed.
    bool allowed = true;
    if (const auto current = filter_) Deliver([&] { allowed = current(url); });
    return allowed;
}

}  // namespace platform
