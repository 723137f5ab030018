#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/webview/IWebView.h"
#include "platform/webview/WebViewFactory.h"

namespace platform {

// How a script was given to a view.
enum class WebViewScriptKind : std::uint8_t { Evaluate, Add };

template <>
struct EnumNames<WebViewScriptKind> {
    static constexpr std::array<std::pair<WebViewScriptKind, std::string_view>, 2> entries{{
        {WebViewScriptKind::Evaluate, "Evaluate"},
        {WebViewScriptKind::Add, "Add"},
    }};
};

// An in-process web view for tests. It records every call (as text, in order),
// the scripts given to it and the frames set; scripts complete when the test says
// so, with the result its responder gives; the test plays the page: it delivers
// messages of the scheme and page events. It turns with the Screen.
class ScriptedWebView final : public IWebView {
public:
    using ScriptKind = WebViewScriptKind;

    struct Script {
        ScriptKind kind;
        std::string script;
        bool operator==(const Script&) const = default;
    };

    struct Settings {
        bool allowFileAccess = true;
        bool allowFileAccessFromFileURLs = false;
        bool openLinksInExternalBrowser = false;
        bool webContentsDebuggingEnabled = false;
        bool verboseLogging = false;
    };

    using ScriptResponder = std::function<WebViewResultPayload(const Script& script)>;

    // Always supported; `created` (may be empty) sees each new view first.
    static WebViewBackend Backend(std::function<void(ScriptedWebView&)> created = {});

    ScriptedWebView();
    // A clone's view takes the settings; loads, records and pending scripts stay with the original.
    ScriptedWebView(const ScriptedWebView& other);
    ~ScriptedWebView() override;

    float Alpha() const override { return alpha_; }
    void SetAlpha(float alpha) override;
    bool UserInteractionEnabled() const override { return userInteractionEnabled_; }
    void SetUserInteractionEnabled(bool enabled) override;
    bool IsShowing() const override { return showing_; }
    void Show() override;
    void Hide() override;
    Rect Frame() const override { return frame_; }
    void SetFrame(const Rect& frame) override;
    bool EmbeddedToolbarShowing() const override { return toolbarShowing_; }
    void SetEmbeddedToolbarShowing(bool showing) override;

    void SetAllowFileAccess(bool allow) override;
    void SetAllowFileAccessFromFileURLs(bool allow) override;
    void SetOpenLinksInExternalBrowser(bool open) override;
    void SetWebContentsDebuggingEnabled(bool enabled) override;
    void SetVerboseLogging(bool verbose) override;
    void SetRequestFilter(RequestFilter filter) override;
    void SetPageFilter(PageFilter filter) override;

    std::string Url() const override { return url_; }
    void Load(const std::string& url) override;
    void Stop() override;
    void CleanCache() override;
    void EvaluateJavaScript(const std::string& script, JavaScriptCompletion completion) override;
    void AddJavaScript(const std::string& script, JavaScriptCompletion completion) override;

    // Every call made on the view, as "Name(argument)", booleans as True/False.
    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    const Settings& CurrentSettings() const { return settings_; }
    bool HasRequestFilter() const { return static_cast<bool>(filter_); }
    bool HasPageFilter() const { return static_cast<bool>(pageFilter_); }
    // Every script given, evaluated or added, in call order.
    const std::vector<Script>& Scripts() const { return scripts_; }
    std::vector<std::string> EvaluatedScripts() const;
    std::vector<std::string> AddedScripts() const;
    const std::vector<std::string>& Loads() const { return loads_; }
    const std::vector<Rect>& Frames() const { return frames_; }
    int StopCount() const { return stopCount_; }
    int CleanCacheCount() const { return cleanCacheCount_; }

    // The result each script completes with; by default success with no data.
    void SetScriptResponder(ScriptResponder responder);
    std::size_t PendingScriptCount() const { return pending_.size(); }
    // Completes the scripts given so far, oldest first, including those that the
    // completions themselves give; returns how many completed.
    std::size_t CompletePendingScripts();

    // The page's side. Each raises the event as the real view does (a listener's
    // failure is logged); after destruction they raise nothing.
    // A URL of the scheme, sent by the current page (its origin is the
    // message's sender); any other URL raises ArgumentException.
    void DeliverMessage(const std::string& url);
    // The message as it is, sender included.
    void DeliverMessage(const WebViewMessage& message);
    // Asks the page filter as the real view does (a failing filter is logged and
    // refuses); when it lets the page: sets Url, raises OnPageStarted and returns true.
    bool StartPage(const std::string& url);
    void FinishPage(int statusCode = 200);
    void FailLoading(int code, const std::string& message);
    void RequestClose();
    void OpenMultipleWindow(const std::string& windowId);
    // What the view would do with a navigation: asks the filter (none: allowed;
    // a failing filter is logged and allows).
    bool FilterRequest(const std::string& url) const;

protected:
    void OnDestroy() override;

private:
    struct Pending {
        Script script;
        JavaScriptCompletion completion;
    };

    void Record(std::string call);
    void Give(ScriptKind kind, const std::string& script, JavaScriptCompletion completion);
    bool Live() const { return !destroyed_; }

    float alpha_ = 1.0f;
    bool userInteractionEnabled_ = true;
    bool showing_ = false;
    Rect frame_;
    bool toolbarShowing_ = false;
    Settings settings_;
    RequestFilter filter_;
    PageFilter pageFilter_;
    std::string url_;
    std::vector<std::string> calls_;
    std::vector<Script> scripts_;
    std::vector<std::string> loads_;
    std::vector<Rect> frames_;
    int stopCount_ = 0;
    int cleanCacheCount_ = 0;
    ScriptResponder responder_;
    std::deque<Pending> pending_;
    bool destroyed_ = false;
};

}  // namespace platform
