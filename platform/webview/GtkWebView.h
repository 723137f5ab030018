#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/webview/IWebView.h"
#include "platform/webview/WebViewFactory.h"

namespace platform {

// The web view on WebKitGTK: a WebKit view in the desktop window when there is
// one (GtkViewHost), else in a window of its own, driven by
// the GTK main context step (GtkMainContext), so everything it raises comes on the
// main thread inside a frame. Navigations to the message scheme never load: they
// are delivered as messages, as are the scheme's URLs that the page posts to the
// "hub" script message handler (rapid navigations are merged by WebKit, posts are
// not). The page's window.close() always reaches OnCloseRequested. Full screen
// asked for by the page is refused, and the page leaves the full-screen state it
// was granted for a moment. File pages never get universal access. Each view
// keeps WebKit's data (storage, caches) in the data folder set when it was made.
class GtkWebView final : public IWebView {
public:
    static constexpr std::string_view MessageHandlerName = "hub";
    static constexpr std::string_view CloseHandlerName = "hubclose";
    // The data folder's name inside the persistent data folder, by default.
    static constexpr std::string_view DataFolderName = "WebView";

    using ExternalLinkOpener = std::function<void(const std::string& url)>;

    // Supported when GTK starts (a display is needed).
    static WebViewBackend Backend();
    // Where links leaving the view go; none (the default): the system's handler.
    static void SetExternalLinkOpener(ExternalLinkOpener opener);
    // Where views made from now on keep WebKit's data; empty (the default): the
    // DataFolderName folder of the persistent data folder.
    static void SetDataDirectory(std::filesystem::path directory);

    // Raises InvalidOperationException when GTK cannot start.
    GtkWebView();
    // A clone's view is a new native view: pages and native state belong to the original.
    GtkWebView(const GtkWebView& other);
    ~GtkWebView() override;

    float Alpha() const override;
    void SetAlpha(float alpha) override;
    bool UserInteractionEnabled() const override;
    void SetUserInteractionEnabled(bool enabled) override;
    bool IsShowing() const override;
    void Show() override;
    void Hide() override;
    Rect Frame() const override;
    void SetFrame(const Rect& frame) override;
    bool EmbeddedToolbarShowing() const override;
    void SetEmbeddedToolbarShowing(bool showing) override;

    void SetAllowFileAccess(bool allow) override;
    void SetAllowFileAccessFromFileURLs(bool allow) override;
    void SetOpenLinksInExternalBrowser(bool open) override;
    void SetWebContentsDebuggingEnabled(bool enabled) override;
    void SetVerboseLogging(bool verbose) override;
    void SetRequestFilter(RequestFilter filter) override;
    void SetPageFilter(PageFilter filter) override;

    std::string Url() const override;
    void Load(const std::string& url) override;
    void Stop() override;
    void CleanCache() override;
    void EvaluateJavaScript(const std::string& script, JavaScriptCompletion completion) override;
    void AddJavaScript(const std::string& script, JavaScriptCompletion completion) override;

    // Whether the window is in full screen (it never should be).
    bool IsWindowFullScreen() const;

protected:
    void OnDestroy() override;

private:
    struct Native;

    void TearDown();

    std::shared_ptr<Native> native_;
    Subscription coverSubscription_ = 0;
};

}  // namespace platform
