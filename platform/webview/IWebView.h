#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/core/Math.h"
#include "platform/scene/Screen.h"
#include "platform/webview/WebViewMessage.h"
#include "platform/webview/WebViewResultPayload.h"

namespace platform {

// An embedded web view, the component of its own scene object (see WebViewFactory).
// Everything happens on the main thread: calls are made there and every event and
// script completion is raised there. A listener's failure is reported to the engine
// log and ends only that one delivery. Once the component is destroyed the view
// does nothing and raises nothing.
class IWebView : public Component {
public:
    static constexpr std::string_view MessageScheme = WebViewMessageScheme;

    using JavaScriptCompletion = std::function<void(const WebViewResultPayload&)>;
    // Asked for each navigation of the page; false: the view does not go there.
    using RequestFilter = std::function<bool(const std::string& url)>;
    // Asked for each page of the main frame once its answer has come (after
    // redirects), before it replaces the current page; false: it does not, and
    // no page start is raised for it.
    using PageFilter = std::function<bool(const std::string& url)>;

    ~IWebView() override = default;

    // 0 (fully transparent) to 1; values outside are clamped.
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    // Off: touches and clicks do not reach the page.
    virtual bool UserInteractionEnabled() const = 0;
    virtual void SetUserInteractionEnabled(bool enabled) = 0;
    // Shown or hidden at once, without fade or slide. A new view is hidden.
    virtual bool IsShowing() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // In screen pixels, origin at the bottom left; a new view covers the screen.
    virtual Rect Frame() const = 0;
    virtual void SetFrame(const Rect& frame) = 0;
    // Back, forward, reload and done (which asks to close the view); hidden at first.
    virtual bool EmbeddedToolbarShowing() const = 0;
    virtual void SetEmbeddedToolbarShowing(bool showing) = 0;

    // Whether file: URLs may be loaded at all (on at first).
    virtual void SetAllowFileAccess(bool allow) = 0;
    // Whether a file: page may read other file: URLs (off at first). Universal
    // access from file: pages is never granted.
    virtual void SetAllowFileAccessFromFileURLs(bool allow) = 0;
    // On: links the user follows and new windows the page opens go to the
    // system's browser instead of this view, when they are http or https and
    // come from the user's own click or key in the page; any other is refused
    // with a warning and goes nowhere.
    virtual void SetOpenLinksInExternalBrowser(bool open) = 0;
    // The page can be inspected with the web developer tools.
    virtual void SetWebContentsDebuggingEnabled(bool enabled) = 0;
    // The view logs each of its events and the page's console lines.
    virtual void SetVerboseLogging(bool verbose) = 0;
    // None: every navigation is allowed.
    virtual void SetRequestFilter(RequestFilter filter) = 0;
    // None: every page is shown.
    virtual void SetPageFilter(PageFilter filter) = 0;

    // The address of the current page; empty before the first load.
    virtual std::string Url() const = 0;
    virtual void Load(const std::string& url) = 0;
    virtual void Stop() = 0;
    // Drops the cached responses of the web views' store.
    virtual void CleanCache() = 0;
    // Runs the script in the current page; the completion (may be empty) gets the
    // result once the page has run it. Scripts run in the order of the calls.
    virtual void EvaluateJavaScript(const std::string& script, JavaScriptCompletion completion) = 0;
    // Adds definitions (functions, globals) to the current page; the next page
    // does not have them.
    virtual void AddJavaScript(const std::string& script, JavaScriptCompletion completion) = 0;

    // A message of the scheme, sent by navigation or posted to the "hub" handler,
    // with the origin of the page of the main frame that was showing.
    Event<const WebViewMessage&>& OnMessageReceived() { return messageReceived_; }
    // A page of the main frame has started loading (the address being loaded),
    // once the page filter let it.
    Event<const std::string&>& OnPageStarted() { return pageStarted_; }
    // It has finished (HTTP status, 0 when there is none; its URL). A load that
    // fails raises OnLoadingErrorReceived instead.
    Event<int, const std::string&>& OnPageFinished() { return pageFinished_; }
    // The page (window.close()) or the user (window closed, "done", the phone's
    // back key while the view is shown) asks to close the view. The view stays
    // until its owner destroys it.
    Event<>& OnCloseRequested() { return closeRequested_; }
    // The page asked for a new window (its id, unique within the process).
    Event<const std::string&>& OnMultipleWindowOpened() { return multipleWindowOpened_; }
    // A load of the main frame failed (error code, message).
    Event<int, const std::string&>& OnLoadingErrorReceived() { return loadingErrorReceived_; }
    // The screen turned (its new orientation).
    Event<ScreenOrientation>& OnOrientationChanged() { return orientationChanged_; }

    // A shown view answers the phone's back key (Escape on the desktop) with its
    // close request, whether or not its page is visible or listening.
    void Update() override;

protected:
    IWebView() = default;
    // A clone's view starts unsubscribed and follows the screen once it runs.
    IWebView(const IWebView& other) : Component(other) {}

    // Runs one raise as the view delivers its events: a failure is logged as an
    // exception linked to the view's object and goes no further.
    void Deliver(const std::function<void()>& raise) const;

    // The view raises OnOrientationChanged for every turn of the Screen until it stops.
    void FollowScreenOrientation();
    void StopFollowingScreenOrientation();

private:
    Event<const WebViewMessage&> messageReceived_;
    Event<const std::string&> pageStarted_;
    Event<int, const std::string&> pageFinished_;
    Event<> closeRequested_;
    Event<const std::string&> multipleWindowOpened_;
    Event<int, const std::string&> loadingErrorReceived_;
    Event<ScreenOrientation> orientationChanged_;
    Subscription orientationSubscription_ = 0;
};

}  // namespace platform
