#include "platform/webview/GtkWebView.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/webview/GtkMainContext.h"

namespace platform {

namespace {

// Runs before the page's own scripts, in the top frame only: the page's
// window.close() asks the host instead of relying on WebKit, which closes only
// windows that a script opened.
constexpr std::string_view CloseHookScript = R"JS((function () {
  var handlers = window.webkit && window.webkit.messageHandlers;
  var channel = handlers && handlers.hubclose;
  if (!channel) { return; }
  window.close = function () { channel.postMessage(""); };
})();)JS";

// Leaves the full screen that WebKit grants the document although the window
// refused it, whichever of the two comes first.
constexpr std::string_view LeaveFullScreenScript = R"JS((function () {
  function leave() {
    if (!document.fullscreenElement) { return false; }
    var leaving = document.exitFullscreen();
    if (leaving && leaving.catch) { leaving.catch(function () {}); }
    return true;
  }
  if (!leave()) { document.addEventListener("fullscreenchange", leave, { once: true }); }
})();)JS";

GtkWebView::ExternalLinkOpener& ExternalOpener() {
    static GtkWebView::ExternalLinkOpener opener;
    return opener;
}

int NextWindowId() {
    static int last = 0;
    return ++last;
}

std::string TakeString(char* text) {
    std::string out = text ? text : "";
    g_free(text);
    return out;
}

// Undefined and null read as empty; everything else as JavaScript's String().
std::string ValueText(JSCValue* value) {
    if (!value || jsc_value_is_undefined(value) || jsc_value_is_null(value)) return {};
    return TakeString(jsc_value_to_string(value));
}

void OpenExternally(const std::string& url) {
    if (const auto& opener = ExternalOpener()) {
        opener(url);
        return;
    }
    GError* error = nullptr;
    if (!g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error)) {
        EngineLogger::Default().Log(LogType::Warning,
                                    fmt::format("[WebView] Cannot open {} outside: {}", url,
                                                error ? error->message : "unknown error"));
        if (error) g_error_free(error);
    }
}

}  // namespace

// The GTK side of one view. Signal handlers get it as their data; they are all
// disconnected when the view is torn down, and script completions hold it weakly.
struct GtkWebView::Native : std::enable_shared_from_this<GtkWebView::Native> {
    GtkWebView* owner = nullptr;
    bool torn = false;

    GtkWidget* window = nullptr;
    GtkWidget* toolbar = nullptr;
    WebKitWebView* view = nullptr;
    WebKitUserContentManager* content = nullptr;
    GCancellable* cancellable = nullptr;

    float alpha = 1.0f;
    bool interaction = true;
    bool showing = false;
    bool toolbarShowing = false;
    bool fullScreen = false;
    Rect frame;
    bool allowFileAccess = true;
    bool openLinksExternally = false;
    bool verbose = false;
    bool loadFailed = false;
    RequestFilter filter;

    struct Evaluation {
        std::weak_ptr<Native> native;
        JavaScriptCompletion completion;
    };

    void Verbose(std::string_view text) const {
        if (verbose) EngineLogger::Default().Log(LogType::Log, fmt::format("[WebView] {}", text));
    }

    // A listener's failure stops at the view (no exception crosses GTK's frames).
    void Raise(const std::function<void()>& raise) {
        if (!torn) owner->Deliver(raise);
    }

    void RequestClose(std::string_view by) {
        Verbose(fmt::format("Close requested by {}", by));
        Raise([&] { owner->OnCloseRequested().Raise(); });
    }

    void DeliverMessage(const std::string& url) {
        auto message = WebViewMessage::Parse(url);
        if (!message) return;
        Verbose(fmt::format("Message: {}", url));
        Raise([&] { owner->OnMessageReceived().Raise(*message); });
    }

    bool Allowed(const std::string& url) {
        bool allowed = true;
        // A copy: the filter may replace itself.
        if (const auto current = filter) Raise([&] { allowed = current(url); });
        return allowed;
    }

    // True when the navigation is decided here (and must not load).
    bool Intercept(const std::string& url, bool linkClicked, bool newWindow) {
        Verbose(fmt::format("Navigation: {}", url));
        const bool allowed = Allowed(url);
        if (torn) return true;
        if (WebViewMessage::IsOfScheme(url)) {
            DeliverMessage(url);
            return true;
        }
        if (!allowed) return true;
        if (!allowFileAccess && g_str_has_prefix(url.c_str(), "file:")) {
            Raise([&] {
                owner->OnLoadingErrorReceived().Raise(WEBKIT_POLICY_ERROR_CANNOT_SHOW_URI,
                                                      "File access is not allowed: " + url);
            });
            return true;
        }
        if (openLinksExternally && (linkClicked || newWindow)) {
            Verbose(fmt::format("Opening outside: {}", url));
            OpenExternally(url);
            return true;
        }
        return false;
    }

    static gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer data) {
        // New windows are all decided in OnCreate, which window.open() reaches
        // without a policy decision.
        if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
        const auto keep = static_cast<Native*>(data)->shared_from_this();
        auto* action = webkit_navigation_policy_decision_get_navigation_action(
            WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        const bool linkClicked =
            webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED;
        if (!keep->Intercept(uri ? uri : "", linkClicked, false)) return FALSE;
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }

    static void OnPostedMessage(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
        const auto keep = static_cast<Native*>(data)->shared_from_this();
        keep->DeliverMessage(ValueText(webkit_javascript_result_get_js_value(result)));
    }

    static void OnPostedClose(WebKitUserContentManager*, WebKitJavascriptResult*, gpointer data) {
        const auto keep = static_cast<Native*>(data)->shared_from_this();
        keep->RequestClose("the page");
    }

    static void OnWebKitClose(WebKitWebView*, gpointer data) {
        const auto keep = static_cast<Native*>(data)->shared_from_this();
        keep->RequestClose("WebKit");
    }

    static gboolean OnDeleteEvent(GtkWidget*, GdkEvent*, gpointer data) {
        const auto keep = static_cast<Native*>(data)->shared_from_this();
        keep->RequestClose("the window");
        return TRUE;
    }

    static void OnDone(GtkToolButton*, gpointer data) {
        const auto keep = static_cast<Native*>(data)->shared_from_this();
        keep->RequestClose("the toolbar");
    }

    static void OnBack(GtkToolButton*, gpointer data) {
        auto* native = static_cast<Native*>(data);
        if (!native->torn) webkit_web_view_go_back(native->view);
    }

    static void OnForward(GtkToolButton*, gpointer data) {
        auto* native = static_cast<Native*>(data);
        if (!native->torn) webkit_web_view_go_forward(native->view);
    }

    static void OnReload(GtkToolButton*, gpointer data) {
        auto* native = static_cast<Native*>(data);
        if (!native->torn) webkit_web_view_reload(native->view);
    }

    static void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
        const auto keep = static_cast<Native*>(data)->shared_from_this();
        const char* uri = webkit_web_view_get_uri(view);
        const std::string url = uri ? uri : "";
        if (event == WEBKIT_LOAD_STARTED) {
            keep->loadFailed = false;
            keep->Verbose(fmt::format("Page started: {}", url));
            keep->Raise([&] { keep->owner->OnPageStarted().Raise(url); });
            return;
        }
        if (event != WEBKIT_LOAD_FINISHED || keep->loadFailed) return;
        int status = 0;
        if (auto* resource = webkit_web_view_get_main_resource(view))
            if (auto* response = webkit_web_resource_get_response(resource))
                status = static_cast<int>(webkit_uri_response_get_status_code(response));
        keep->Verbose(fmt::format("Page finished: {} {}", status, url));
        keep->Raise([&] { keep->owner->OnPageFinished().Raise(status, url); });
    }

    static gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer data) {
        const auto keep = static_cast<Native*>(data)->shared_from_this();
        keep->loadFailed = true;
        const int code = error ? error->code : 0;
        const std::string message = error ? error->message : "";
        keep->Verbose(fmt::format("Load failed: {} {} {}", uri ? uri : "", code, message));
        keep->Raise([&] { keep->owner->OnLoadingErrorReceived().Raise(code, message); });
        // Handled: WebKit shows no error page of its own, whose load would look
        // like a page of the game.
        return TRUE;
    }

    // No window is made: the address goes where a navigation would (a message,
    // outside), else the ask is reported.
    static GtkWidget* OnCreate(WebKitWebView*, WebKitNavigationAction* action, gpointer data) {
        const auto keep = static_cast<Native*>(data)->shared_from_this();
        const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        if (keep->Intercept(uri ? uri : "", false, true)) return nullptr;
        const auto id = std::to_string(NextWindowId());
        keep->Verbose(fmt::format("New window asked for: {}", id));
        keep->Raise([&] { keep->owner->OnMultipleWindowOpened().Raise(id); });
        return nullptr;
    }

    static gboolean OnEnterFullScreen(WebKitWebView* view, gpointer data) {
        static_cast<Native*>(data)->Verbose("Full screen refused");
        webkit_web_view_evaluate_javascript(view, LeaveFullScreenScript.data(),
                                            static_cast<gssize>(LeaveFullScreenScript.size()), nullptr,
                                            nullptr, nullptr, nullptr, nullptr);
        return TRUE;
    }

    static gboolean OnWindowState(GtkWidget*, GdkEventWindowState* event, gpointer data) {
        static_cast<Native*>(data)->fullScreen =
            (event->new_window_state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
        return FALSE;
    }

    static void OnEvaluated(GObject* source, GAsyncResult* result, gpointer data) {
        std::unique_ptr<Evaluation> evaluation(static_cast<Evaluation*>(data));
        GError* error = nullptr;
        JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
        WebViewResultPayload payload;
        if (error) {
            // Never "0": that is the success code.
            payload.resultCode = std::to_string(error->code == 0 ? -1 : error->code);
            payload.data = error->message ? error->message : "";
        } else {
            payload.resultCode = std::string(WebViewResultPayload::SuccessCode);
            payload.data = ValueText(value);
        }
        const bool cancelled = error && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
        if (error) g_error_free(error);
        if (value) g_object_unref(value);
        const auto native = evaluation->native.lock();
        if (cancelled || !native || native->torn || !evaluation->completion) return;
        native->Raise([&] { evaluation->completion(payload); });
    }

    void Build() {
        content = webkit_user_content_manager_new();
        webkit_user_content_manager_register_script_message_handler(content, MessageHandlerName.data());
        webkit_user_content_manager_register_script_message_handler(content, CloseHandlerName.data());
        auto* closeHook = webkit_user_script_new(CloseHookScript.data(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                 WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
        webkit_user_content_manager_add_script(content, closeHook);
        webkit_user_script_unref(closeHook);
        g_signal_connect(content, "script-message-received::hub", G_CALLBACK(OnPostedMessage), this);
        g_signal_connect(content, "script-message-received::hubclose", G_CALLBACK(OnPostedClose), this);

        view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", content, nullptr));
        g_object_ref_sink(view);
        auto* settings = webkit_web_view_get_settings(view);
        webkit_settings_set_allow_file_access_from_file_urls(settings, FALSE);
        // A file page with universal access could read every local file; games come
        // over http://localhost or https and do not need it.
        webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);
        g_signal_connect(view, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
        g_signal_connect(view, "load-changed", G_CALLBACK(OnLoadChanged), this);
        g_signal_connect(view, "load-failed", G_CALLBACK(OnLoadFailed), this);
        g_signal_connect(view, "create", G_CALLBACK(OnCreate), this);
        g_signal_connect(view, "close", G_CALLBACK(OnWebKitClose), this);
        g_signal_connect(view, "enter-fullscreen", G_CALLBACK(OnEnterFullScreen), this);

        toolbar = gtk_toolbar_new();
        AddToolButton("Back", G_CALLBACK(OnBack));
        AddToolButton("Forward", G_CALLBACK(OnForward));
        AddToolButton("Reload", G_CALLBACK(OnReload));
        AddToolButton("Done", G_CALLBACK(OnDone));
        gtk_widget_show_all(toolbar);
        gtk_widget_set_no_show_all(toolbar, TRUE);
        gtk_widget_hide(toolbar);

        auto* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
        gtk_box_pack_start(GTK_BOX(box), toolbar, FALSE, FALSE, 0);
        gtk_box_pack_start(GTK_BOX(box), GTK_WIDGET(view), TRUE, TRUE, 0);
        gtk_widget_show(GTK_WIDGET(view));
        gtk_widget_show(box);

        window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_container_add(GTK_CONTAINER(window), box);
        g_signal_connect(window, "delete-event", G_CALLBACK(OnDeleteEvent), this);
        g_signal_connect(window, "window-state-event", G_CALLBACK(OnWindowState), this);
        cancellable = g_cancellable_new();
    }

    void AddToolButton(const char* label, GCallback callback) {
        auto* button = gtk_tool_button_new(nullptr, label);
        g_signal_connect(button, "clicked", callback, this);
        gtk_toolbar_insert(GTK_TOOLBAR(toolbar), button, -1);
    }

    void PlaceWindow() {
        const int width = std::max(1, static_cast<int>(std::lround(frame.width)));
        const int height = std::max(1, static_cast<int>(std::lround(frame.height)));
        // Screen rectangles grow upwards from the bottom; windows downwards from the top.
        const int left = static_cast<int>(std::lround(frame.x));
        const int top = static_cast<int>(std::lround(static_cast<float>(Screen::Height()) - frame.y - frame.height));
        gtk_window_set_default_size(GTK_WINDOW(window), width, height);
        gtk_window_resize(GTK_WINDOW(window), width, height);
        gtk_window_move(GTK_WINDOW(window), left, top);
    }

    void Evaluate(const std::string& script, JavaScriptCompletion completion) {
        auto evaluation = std::make_unique<Evaluation>(Evaluation{weak_from_this(), std::move(completion)});
        webkit_web_view_evaluate_javascript(view, script.data(), static_cast<gssize>(script.size()), nullptr,
                                            nullptr, cancellable, &OnEvaluated, evaluation.release());
    }

    void TearDown() {
        if (torn) return;
        torn = true;
        g_cancellable_cancel(cancellable);
        g_signal_handlers_disconnect_by_data(content, this);
        g_signal_handlers_disconnect_by_data(view, this);
        g_signal_handlers_disconnect_by_data(window, this);
        gtk_container_foreach(GTK_CONTAINER(toolbar),
                              [](GtkWidget* button, gpointer data) {
                                  g_signal_handlers_disconnect_by_data(button, data);
                              },
                              this);
        webkit_user_content_manager_unregister_script_message_handler(content, MessageHandlerName.data());
        webkit_user_content_manager_unregister_script_message_handler(content, CloseHandlerName.data());
        webkit_web_view_stop_loading(view);
        gtk_widget_destroy(window);
        g_object_unref(view);
        g_object_unref(content);
        g_object_unref(cancellable);
        window = toolbar = nullptr;
        view = nullptr;
        content = nullptr;
        cancellable = nullptr;
        filter = {};
    }
};

WebViewBackend GtkWebView::Backend() {
    return {
        [] { return GtkMainContext::Initialize(); },
        [](SceneObject& object) -> IWebView& { return object.AddComponent<GtkWebView>(); },
    };
}

void GtkWebView::SetExternalLinkOpener(ExternalLinkOpener opener) { ExternalOpener() = std::move(opener); }

GtkWebView::GtkWebView() : native_(std::make_shared<Native>()) {
    if (!GtkMainContext::Initialize()) throw InvalidOperationException("Web views need a display.");
    native_->owner = this;
    native_->frame = Rect(0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    native_->Build();
    native_->PlaceWindow();
    FollowScreenOrientation();
}

GtkWebView::~GtkWebView() { TearDown(); }

void GtkWebView::OnDestroy() { TearDown(); }

void GtkWebView::TearDown() {
    StopFollowingScreenOrientation();
    native_->TearDown();
}

float GtkWebView::Alpha() const { return native_->alpha; }

void GtkWebView::SetAlpha(float alpha) {
    if (native_->torn) return;
    native_->alpha = Mathf::Clamp01(alpha);
    gtk_widget_set_opacity(native_->window, native_->alpha);
}

bool GtkWebView::UserInteractionEnabled() const { return native_->interaction; }

void GtkWebView::SetUserInteractionEnabled(bool enabled) {
    if (native_->torn) return;
    native_->interaction = enabled;
    gtk_widget_set_sensitive(GTK_WIDGET(native_->view), enabled);
    gtk_widget_set_sensitive(native_->toolbar, enabled);
}

bool GtkWebView::IsShowing() const { return native_->showing; }

void GtkWebView::Show() {
    if (native_->torn) return;
    native_->showing = true;
    gtk_widget_show(native_->window);
}

void GtkWebView::Hide() {
    if (native_->torn) return;
    native_->showing = false;
    gtk_widget_hide(native_->window);
}

Rect GtkWebView::Frame() const { return native_->frame; }

void GtkWebView::SetFrame(const Rect& frame) {
    if (native_->torn) return;
    native_->frame = frame;
    native_->PlaceWindow();
}

bool GtkWebView::EmbeddedToolbarShowing() const { return native_->toolbarShowing; }

void GtkWebView::SetEmbeddedToolbarShowing(bool showing) {
    if (native_->torn) return;
    native_->toolbarShowing = showing;
    gtk_widget_set_visible(native_->toolbar, showing);
}

void GtkWebView::SetAllowFileAccess(bool allow) { native_->allowFileAccess = allow; }

void GtkWebView::SetAllowFileAccessFromFileURLs(bool allow) {
    if (native_->torn) return;
    webkit_settings_set_allow_file_access_from_file_urls(webkit_web_view_get_settings(native_->view), allow);
}

void GtkWebView::SetOpenLinksInExternalBrowser(bool open) { native_->openLinksExternally = open; }

void GtkWebView::SetWebContentsDebuggingEnabled(bool enabled) {
    if (native_->torn) return;
    webkit_settings_set_enable_developer_extras(webkit_web_view_get_settings(native_->view), enabled);
}

void GtkWebView::SetVerboseLogging(bool verbose) {
    if (native_->torn) return;
    native_->verbose = verbose;
    webkit_settings_set_enable_write_console_messages_to_stdout(webkit_web_view_get_settings(native_->view),
                                                                verbose);
}

void GtkWebView::SetRequestFilter(RequestFilter filter) {
    if (native_->torn) return;
    native_->filter = std::move(filter);
}

std::string GtkWebView::Url() const {
    if (native_->torn) return {};
    const char* uri = webkit_web_view_get_uri(native_->view);
    return uri ? uri : "";
}

void GtkWebView::Load(const std::string& url) {
    if (native_->torn) return;
    GtkMainContext::EnsureStepInstalled();
    webkit_web_view_load_uri(native_->view, url.c_str());
}

void GtkWebView::Stop() {
    if (native_->torn) return;
    webkit_web_view_stop_loading(native_->view);
}

void GtkWebView::CleanCache() {
    if (native_->torn) return;
    auto* store = webkit_web_view_get_website_data_manager(native_->view);
    const auto kinds = static_cast<WebKitWebsiteDataTypes>(WEBKIT_WEBSITE_DATA_MEMORY_CACHE |
                                                           WEBKIT_WEBSITE_DATA_DISK_CACHE);
    webkit_website_data_manager_clear(
        store, kinds, 0, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer) {
            webkit_website_data_manager_clear_finish(WEBKIT_WEBSITE_DATA_MANAGER(source), result, nullptr);
        },
        nullptr);
}

void GtkWebView::EvaluateJavaScript(const std::string& script, JavaScriptCompletion completion) {
    if (native_->torn) return;
    GtkMainContext::EnsureStepInstalled();
    native_->Evaluate(script, std::move(completion));
}

void GtkWebView::AddJavaScript(const std::string& script, JavaScriptCompletion completion) {
    // A script's top-level declarations become globals of the page it runs in.
    EvaluateJavaScript(script, std::move(completion));
}

bool GtkWebView::IsWindowFullScreen() const { return native_->fullScreen; }

}  // namespace platform
