/*
 * Runs one WebKitGTK browser view per component and turns WebKit's callbacks into the events of
 * the engine's web view interface. The public methods check that the view is still up and then act
 * on the shared native state, which owns the GTK objects and is the data of their signal handlers.
 * A navigation passes the request filter, the message scheme, the file rule and the external link
 * rule; its main-frame answer then passes the page filter before the page start is raised.
 * Teardown comes from the component's destruction or the destructor, and what arrives later finds
 * the state marked torn.
 */
#include "platform/webview/GtkWebView.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <system_error>
#include <string_view>
#include <utility>

#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/NativeViewCover.h"
#include "platform/scene/SceneObject.h"
#include "platform/webview/GtkMainContext.h"
#include "platform/webview/GtkViewHost.h"
#include "platform/webview/UrlOrigin.h"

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

// One opener for the whole process, held in a function-local static so that it exists from its
// first use, whatever the order of static initialisation. An empty function means the system's
// handler is used.
GtkWebView::ExternalLinkOpener& ExternalOpener() {
    static GtkWebView::ExternalLinkOpener opener;
    return opener;
}

// Counts from 1 across all views, so two views never report the same id while the program runs.
// The counter has no lock and relies on the main thread being its caller.
int NextWindowId() {
    static int last = 0;
    return ++last;
}

// Takes ownership of a string that GLib allocated: the text is copied, then released with g_free,
// so the caller must not use the pointer again. Null gives an empty string, and g_free accepts
// null.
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

void Warn(const std::string& line) { EngineLogger::Default().Log(LogType::Warning, line); }

// The system's URL handler opens whatever it is given (files, mail, other
// programs); only web pages may leave the view.
bool IsWebAddress(const std::string& url) {
    return g_ascii_strncasecmp(url.c_str(), "http://", 7) == 0 || g_ascii_strncasecmp(url.c_str(), "https://", 8) == 0;
}

std::filesystem::path& DataDirectorySetting() {
    static std::filesystem::path directory;
    return directory;
}

// One context per data folder: two stores on one folder would fight over its
// files. A context lives while a view holds it.
std::map<std::string, WebKitWebContext*>& LiveContexts() {
    static std::map<std::string, WebKitWebContext*> contexts;
    return contexts;
}

// Both paths hand the caller one reference to release: a found context gets an extra one, a new
// one comes with its first. Native::TearDown gives it back.
WebKitWebContext* ContextFor(const std::filesystem::path& directory) {
    const auto key = directory.string();
    auto& contexts = LiveContexts();
    if (const auto found = contexts.find(key); found != contexts.end()) {
        g_object_ref(found->second);
        return found->second;
    }
    // A failure to create the folder is not reported here; the context is made all the same.
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    const auto data = (directory / "data").string();
    const auto cache = (directory / "cache").string();
    auto* store = webkit_website_data_manager_new("base-data-directory", data.c_str(), "base-cache-directory",
                                                  cache.c_str(), nullptr);
    auto* context = WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", store, nullptr));
    // The context holds its own reference to the data manager by now, so the one from the
    // constructor call is given up.
    g_object_unref(store);
    contexts.emplace(key, context);
    // The map keeps bare pointers that do not count as references, otherwise no context would ever
    // go away. When the last reference is dropped this callback removes the entry; without it the
    // next lookup of the folder would take a reference on a dead object. The entry is found by
    // address because that is all a weak notification passes.
    g_object_weak_ref(
        G_OBJECT(context),
        [](gpointer, GObject* gone) {
            auto& live = LiveContexts();
            for (auto it = live.begin(); it != live.end(); ++it) {
                if (G_OBJECT(it->second) == gone) {
                    live.erase(it);
                    return;
                }
            }
        },
        nullptr);
    return context;
}

void OpenExternally(const std::string& url) {
    // An installed opener replaces the system's handler entirely, with no fallback to it.
    // LeaveView has checked by now that the address is a web address and that the user asked for
    // it.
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
    // Not owned. It may be used only while torn is false, because the component's destructor tears
    // this object down, and a handler or a caller's reference can keep this object alive a little
    // longer than its owner.
    GtkWebView* owner = nullptr;
    bool torn = false;
    std::shared_ptr<NativeViewCover> cover = NativeViewCover::Shared();

    // The view's own top-level window, or, inside a host, the box it put there.
    GtkWidget* window = nullptr;
    // Decides who owns the window: a hosted box carries a reference of ours that TearDown
    // releases, while a top-level window belongs to GTK and is only destroyed. It also decides how
    // PlaceWindow works.
    bool hosted = false;
    GtkWidget* toolbar = nullptr;
    WebKitWebView* view = nullptr;
    WebKitUserContentManager* content = nullptr;
    WebKitWebContext* context = nullptr;
    // Shared by all script evaluations of this view, so one cancel in TearDown ends every one that
    // is pending.
    GCancellable* cancellable = nullptr;

    float alpha = 1.0f;
    bool interaction = true;
    // What the caller asked for, not what is on the screen. ApplyVisibility combines it with the
    // cover, so a view hidden by a cover comes back when the cover goes, with no second Show.
    bool showing = false;
    bool toolbarShowing = false;
    bool fullScreen = false;
    Rect frame;
    bool allowFileAccess = true;
    bool openLinksExternally = false;
    bool verbose = false;
    // WebKit reports a load as finished after it has failed too. This flag keeps OnLoadChanged
    // from raising a page finish for it, and the next load start clears it.
    bool loadFailed = false;
    // Whether the load under way has raised its page start.
    bool pageStartRaised = false;
    // The origin of the page the main frame shows: the sender of every message.
    std::string pageOrigin;
    // Set by the user's own press or key on the view, taken by one opening
    // outside: scripts (the hub's own included) count as user actions to WebKit.
    bool userActivation = false;
    // Asked about each navigation and new window before anything else is decided; see Intercept.
    // The page filter below is asked later, once the answer for the main frame has arrived.
    RequestFilter filter;
    PageFilter pageFilter;

    // Travels through WebKit as the callback's raw data pointer. The weak reference lets the
    // native state die while a script is still running.
    struct Evaluation {
        std::weak_ptr<Native> native;
        JavaScriptCompletion completion;
    };

    void Verbose(std::string_view text) const {
        if (verbose) EngineLogger::Default().Log(LogType::Log, fmt::format("[WebView] {}", text));
    }

    // A listener's failure stops at the view (no exception crosses GTK's frames).
    void Raise(const std::function<void()>& raise) {
        // Callers capture their locals by reference and read results straight after the call, so
        // the delivery has to run the function before it returns. Once the view is torn nothing is
        // run, and such results keep the value they started with.
        if (!torn) owner->Deliver(raise);
    }

    void RequestClose(std::string_view by) {
        Verbose(fmt::format("Close requested by {}", by));
        Raise([&] { owner->OnCloseRequested().Raise(); });
    }

    // Common end of both message routes, intercepted navigations and posts from the page. Text
    // that does not parse as a message is dropped without an event. The sender's origin is taken
    // from the committed page and not from the message, whose content the page writes itself.
    void DeliverMessage(const std::string& url) {
        auto message = WebViewMessage::Parse(url);
        if (!message) return;
        message->SetSenderOrigin(pageOrigin);
        Verbose(fmt::format("Message from {}: {}", pageOrigin, url));
        Raise([&] { owner->OnMessageReceived().Raise(*message); });
    }

    // Starts from true, so with no filter, or with one that fails before it answers, the
    // navigation goes on. PageAllowed starts from the opposite value when a filter is set.
    bool Allowed(const std::string& url) {
        bool allowed = true;
        // A copy: the filter may replace itself.
        if (const auto current = filter) Raise([&] { allowed = current(url); });
        return allowed;
    }

    bool PageAllowed(const std::string& url) {
        // With no filter this is true and stays so. With one it is false until the filter says
        // otherwise, which also covers a view torn down before the filter could be asked.
        bool allowed = !pageFilter;
        // A failing filter refuses: the page is not known to be wanted.
        if (const auto current = pageFilter) Raise([&] { allowed = current(url); });
        return allowed;
    }

    void RaisePageStarted(const std::string& url) {
        // Set before the event goes out, so that the commit of the same load does not raise a
        // second start.
        pageStartRaised = true;
        Verbose(fmt::format("Page started: {}", url));
        Raise([&] { owner->OnPageStarted().Raise(url); });
    }

    // Opens the address outside when the user asked for it.
    void LeaveView(const std::string& url, bool userGesture) {
        // Both are needed: WebKit's gesture flag can be set for scripts, and the stored press
        // alone does not say that this request came from it. If a page answers one click by
        // opening two windows, the first may go outside and takes the activation; the second is
        // refused as not asked for by the user.
        const bool byUser = userGesture && userActivation;
        // One user action, one ask, whatever becomes of it.
        userActivation = false;
        if (!IsWebAddress(url) || !byUser) {
            Warn(fmt::format("[WebView] Refused to open outside: {} ({})", url,
                             byUser ? "not a web address" : "not asked for by the user"));
            return;
        }
        Verbose(fmt::format("Opening outside: {}", url));
        OpenExternally(url);
    }

    // True when the navigation is decided here (and must not load).
    bool Intercept(const std::string& url, bool linkClicked, bool newWindow, bool userGesture) {
        Verbose(fmt::format("Navigation: {}", url));
        // The filter is asked before the scheme is looked at, so it sees message addresses as
        // well, but its answer does not hold them back: they are delivered in either case. Only
        // for other addresses does a refusal end the navigation here.
        const bool allowed = Allowed(url);
        // The filter may have destroyed the view. Reporting the navigation as decided keeps WebKit
        // from loading into a view that is gone, and keeps the steps below from working for it.
        if (torn) return true;
        if (WebViewMessage::IsOfScheme(url)) {
            DeliverMessage(url);
            return true;
        }
        if (!allowed) return true;
        // The refusal is raised as a loading error, since the load stops here and WebKit has no
        // failure of its own to report for it.
        if (!allowFileAccess && g_str_has_prefix(url.c_str(), "file:")) {
            Raise([&] {
                owner->OnLoadingErrorReceived().Raise(WEBKIT_POLICY_ERROR_CANNOT_SHOW_URI,
                                                      "File access is not allowed: " + url);
            });
            return true;
        }
        // Only clicked links and new windows leave the view. Redirects, script navigations and the
        // component's own Load are neither, so they load inside even with this option on. Once
        // this branch is taken the address does not load inside either, even when LeaveView
        // refuses it.
        if (openLinksExternally && (linkClicked || newWindow)) {
            LeaveView(url, userGesture);
            return true;
        }
        return false;
    }

    // The first moment the page of a load is known for a page of the main frame
    // (a navigation's own decision does not say which frame it is for).
    bool DecideResponse(WebKitResponsePolicyDecision* decision) {
        // Frames inside the page, its other resources and types that WebKit cannot show are left
        // to WebKit's default handling: they neither ask the page filter nor raise a page start.
        if (!webkit_response_policy_decision_is_main_frame_main_resource(decision) ||
            !webkit_response_policy_decision_is_mime_type_supported(decision))
            return false;
        const char* uri = webkit_uri_response_get_uri(webkit_response_policy_decision_get_response(decision));
        const std::string url = uri ? uri : "";
        if (!PageAllowed(url)) {
            Verbose(fmt::format("Page refused: {}", url));
            webkit_policy_decision_ignore(WEBKIT_POLICY_DECISION(decision));
            return true;
        }
        // The page is accepted but not committed yet, so pageOrigin still names the previous page
        // while the listeners of this event run.
        RaisePageStarted(url);
        return false;
    }

    static gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer data) {
        // The reference held here keeps this object alive to the end of the handler, even if a
        // listener destroys the component in the middle. The other handlers that raise events do
        // the same.
        const auto keep = static_cast<Native*>(data)->shared_from_this();
        if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE)
            return keep->DecideResponse(WEBKIT_RESPONSE_POLICY_DECISION(decision));
        // New windows are all decided in OnCreate, which window.open() reaches
        // without a policy decision.
        if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
        auto* action = webkit_navigation_policy_decision_get_navigation_action(
            WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        const bool linkClicked =
            webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED;
        if (!keep->Intercept(uri ? uri : "", linkClicked, false, webkit_navigation_action_is_user_gesture(action)))
            return FALSE;
        // The decision has to be ended explicitly; TRUE only tells WebKit that its default, which
        // would load the address, must not run.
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
        // TRUE stops GTK from destroying the window. Closing is only a request to the listeners,
        // and the window stays until the component hides it or is torn down.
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

    // For an ordinary page the start event clears both flags, DecideResponse raises the page
    // start, the commit only updates the origin, and the finish raises the page finish with the
    // status. Messages sent from the commit on carry the new origin. Redirects have no branch of
    // their own and end at the check before the status is read.
    static void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
        const auto keep = static_cast<Native*>(data)->shared_from_this();
        const char* uri = webkit_web_view_get_uri(view);
        const std::string url = uri ? uri : "";
        if (event == WEBKIT_LOAD_STARTED) {
            keep->loadFailed = false;
            keep->pageStartRaised = false;
            return;
        }
        if (event == WEBKIT_LOAD_COMMITTED) {
            keep->pageOrigin = UrlOrigin(url);
            // Pages that come without an answer (about:blank, data:) start here.
            if (!keep->pageStartRaised) keep->RaisePageStarted(url);
            return;
        }
        if (event != WEBKIT_LOAD_FINISHED || keep->loadFailed) return;
        // Stays 0 when the main resource has no response to read a status from, so listeners must
        // not take 0 for an HTTP status.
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
        // Intercept gets false for a clicked link and true for a new window, so with external
        // links on a script's window.open() is treated like a link with a target, and still needs
        // the user's activation.
        if (keep->Intercept(uri ? uri : "", false, true, webkit_navigation_action_is_user_gesture(action)))
            return nullptr;
        const auto id = std::to_string(NextWindowId());
        keep->Verbose(fmt::format("New window asked for: {}", id));
        keep->Raise([&] { keep->owner->OnMultipleWindowOpened().Raise(id); });
        return nullptr;
    }

    static gboolean OnEnterFullScreen(WebKitWebView* view, gpointer data) {
        static_cast<Native*>(data)->Verbose("Full screen refused");
        // The script is started without a callback or the view's cancellable, as nobody waits for
        // its result. The TRUE below keeps WebKit from making the window full screen.
        webkit_web_view_evaluate_javascript(view, LeaveFullScreenScript.data(),
                                            static_cast<gssize>(LeaveFullScreenScript.size()), nullptr,
                                            nullptr, nullptr, nullptr, nullptr);
        return TRUE;
    }

    static gboolean OnUserInput(GtkWidget*, GdkEvent*, gpointer data) {
        static_cast<Native*>(data)->userActivation = true;
        // FALSE lets the event go on to WebKit. The flag is set before WebKit handles the input,
        // so a navigation caused by this very press already finds it.
        return FALSE;
    }

    static gboolean OnWindowState(GtkWidget*, GdkEventWindowState* event, gpointer data) {
        static_cast<Native*>(data)->fullScreen =
            (event->new_window_state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
        return FALSE;
    }

    static void OnEvaluated(GObject* source, GAsyncResult* result, gpointer data) {
        // Takes back the ownership that Evaluate released, so the record is freed on every way
        // out, including the early return for a cancelled script.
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
        // Read before the error is freed, since the decision to drop the result is made further
        // down. A cancelled script, or one that ends after teardown, never calls its completion,
        // so callers must not wait for one.
        const bool cancelled = error && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
        if (error) g_error_free(error);
        if (value) g_object_unref(value);
        const auto native = evaluation->native.lock();
        if (cancelled || !native || native->torn || !evaluation->completion) return;
        native->Raise([&] { evaluation->completion(payload); });
    }

    // Called once, from the component's constructor, after GTK has started and owner is set. The
    // content manager comes first because the view receives it, with the close hook already added,
    // when it is created; the first page is covered that way.
    void Build() {
        content = webkit_user_content_manager_new();
        // WebKit reads a C string here. The name's data() serves because the constant views a
        // whole string literal, which ends in a null character; a name cut out of a longer string
        // would not do.
        webkit_user_content_manager_register_script_message_handler(content, MessageHandlerName.data());
        webkit_user_content_manager_register_script_message_handler(content, CloseHandlerName.data());
        auto* closeHook = webkit_user_script_new(CloseHookScript.data(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                 WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
        webkit_user_content_manager_add_script(content, closeHook);
        webkit_user_script_unref(closeHook);
        // The part after the double colon repeats the value of MessageHandlerName, and the next
        // line that of CloseHandlerName, which CloseHookScript spells out too. Change one and the
        // others must follow, or the posts no longer arrive.
        g_signal_connect(content, "script-message-received::hub", G_CALLBACK(OnPostedMessage), this);
        g_signal_connect(content, "script-message-received::hubclose", G_CALLBACK(OnPostedClose), this);

        const auto& directory = DataDirectorySetting();
        // The folder is read at this moment, so a later SetDataDirectory affects only views made
        // after it.
        context = ContextFor(directory.empty() ? Application::PersistentDataPath() / std::string(DataFolderName)
                                               : directory);
        view = WEBKIT_WEB_VIEW(
            g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", content, nullptr));
        // Turns the floating reference into one of our own. The view then survives the destruction
        // of its box and is released at the end of TearDown.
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
        g_signal_connect(view, "button-press-event", G_CALLBACK(OnUserInput), this);
        g_signal_connect(view, "key-press-event", G_CALLBACK(OnUserInput), this);
        g_signal_connect(view, "touch-event", G_CALLBACK(OnUserInput), this);

        toolbar = gtk_toolbar_new();
        AddToolButton("Back", G_CALLBACK(OnBack));
        AddToolButton("Forward", G_CALLBACK(OnForward));
        AddToolButton("Reload", G_CALLBACK(OnReload));
        AddToolButton("Done", G_CALLBACK(OnDone));
        // The order matters: the buttons are shown first, then the toolbar is shut out of later
        // show-all calls, and only then hidden. With the flag set first, show-all would skip the
        // toolbar and its buttons would stay hidden when it is switched on.
        gtk_widget_show_all(toolbar);
        gtk_widget_set_no_show_all(toolbar, TRUE);
        gtk_widget_hide(toolbar);

        auto* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
        gtk_box_pack_start(GTK_BOX(box), toolbar, FALSE, FALSE, 0);
        gtk_box_pack_start(GTK_BOX(box), GTK_WIDGET(view), TRUE, TRUE, 0);
        gtk_widget_show(GTK_WIDGET(view));
        gtk_widget_show(box);

        if (auto* host = GtkViewHost::Current()) {
            // Held by us as well, so the view outlives a host that goes first.
            window = GTK_WIDGET(g_object_ref_sink(box));
            hosted = true;
            host->AddView(window);
        } else {
            window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
            gtk_container_add(GTK_CONTAINER(window), box);
            // Only a window of our own has these two signals connected. Inside a host there is no
            // delete event to answer, and fullScreen keeps its initial false.
            g_signal_connect(window, "delete-event", G_CALLBACK(OnDeleteEvent), this);
            g_signal_connect(window, "window-state-event", G_CALLBACK(OnWindowState), this);
        }
        cancellable = g_cancellable_new();
    }

    void AddToolButton(const char* label, GCallback callback) {
        auto* button = gtk_tool_button_new(nullptr, label);
        g_signal_connect(button, "clicked", callback, this);
        gtk_toolbar_insert(GTK_TOOLBAR(toolbar), button, -1);
    }

    // In a host the frame is passed on as it is, and only while the box still has a parent there.
    // For a window of its own the frame is rounded to whole pixels and turned into GTK's
    // coordinates.
    void PlaceWindow() {
        if (hosted) {
            if (auto* host = GtkViewHost::Current(); host && gtk_widget_get_parent(window)) host->PlaceView(window, frame);
            return;
        }
        // GTK does not accept a window size below 1, so an empty frame, or a width of 0.4 that
        // rounds to 0, gives one pixel.
        const int width = std::max(1, static_cast<int>(std::lround(frame.width)));
        const int height = std::max(1, static_cast<int>(std::lround(frame.height)));
        // Screen rectangles grow upwards from the bottom; windows downwards from the top.
        const int left = static_cast<int>(std::lround(frame.x));
        // On a screen 1080 high, a frame with y 100 and height 400 gets the top 1080 - 100 - 400 =
        // 580.
        const int top = static_cast<int>(std::lround(static_cast<float>(Screen::Height()) - frame.y - frame.height));
        gtk_window_set_default_size(GTK_WINDOW(window), width, height);
        gtk_window_resize(GTK_WINDOW(window), width, height);
        gtk_window_move(GTK_WINDOW(window), left, top);
    }

    // Shown when asked to be and no full-window cover is up.
    void ApplyVisibility() { gtk_widget_set_visible(window, showing && !cover->IsCovered()); }

    void Evaluate(const std::string& script, JavaScriptCompletion completion) {
        auto evaluation = std::make_unique<Evaluation>(Evaluation{weak_from_this(), std::move(completion)});
        // The script is passed with its length, so it need not end in a null character. release()
        // hands the record to OnEvaluated, which WebKit calls once, also when the script fails or
        // is cancelled.
        webkit_web_view_evaluate_javascript(view, script.data(), static_cast<gssize>(script.size()), nullptr,
                                            nullptr, cancellable, &OnEvaluated, evaluation.release());
    }

    void TearDown() {
        if (torn) return;
        // Set before the rest, so that whatever the following steps set off can no longer reach
        // the owner.
        torn = true;
        // Pending scripts end with a cancelled error. Their callbacks run later, by which time
        // this object may be gone; they hold it weakly for that reason.
        g_cancellable_cancel(cancellable);
        // The handlers carry a bare pointer to this object, so they must be off before the widgets
        // are destroyed and before the object can be freed. The buttons need their own pass
        // because their handlers sit on each button and not on the toolbar.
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
        if (hosted) {
            if (GtkWidget* parent = gtk_widget_get_parent(window)) gtk_container_remove(GTK_CONTAINER(parent), window);
            gtk_widget_destroy(window);
            g_object_unref(window);
        } else {
            gtk_widget_destroy(window);
        }
        // Our own references go last, after the window has let go of the view. Dropping the
        // context may remove it from the live contexts if no other view uses the folder.
        g_object_unref(view);
        g_object_unref(content);
        g_object_unref(context);
        g_object_unref(cancellable);
        window = toolbar = nullptr;
        view = nullptr;
        content = nullptr;
        context = nullptr;
        cancellable = nullptr;
        // Frees whatever the filters captured. This can happen while one of them is running, which
        // is another reason why Allowed and PageAllowed call a copy.
        filter = {};
        pageFilter = {};
    }
};

// Gives the factory two functions: one tells whether GTK can start, the other adds the component
// to an object. The constructor calls Initialize again for itself, so it also works for a view
// made without this check.
WebViewBackend GtkWebView::Backend() {
    return {
        [] { return GtkMainContext::Initialize(); },
        [](SceneObject& object) -> IWebView& { return object.AddComponent<GtkWebView>(); },
    };
}

void GtkWebView::SetExternalLinkOpener(ExternalLinkOpener opener) { ExternalOpener() = std::move(opener); }

void GtkWebView::SetDataDirectory(std::filesystem::path directory) { DataDirectorySetting() = std::move(directory); }

// Builds a complete new view through the default constructor and copies only the enabled state.
// Address, frame, opacity, filters and options start from their defaults.
GtkWebView::GtkWebView(const GtkWebView& other) : GtkWebView() { SetEnabled(other.Enabled()); }

GtkWebView::GtkWebView() : native_(std::make_shared<Native>()) {
    // Must come before Build, which creates widgets. When it throws, the destructor does not run,
    // and none is needed: the native state still holds only null pointers for its GTK objects.
    if (!GtkMainContext::Initialize()) throw InvalidOperationException("Web views need a display.");
    native_->owner = this;
    native_->frame = Rect(0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    native_->Build();
    native_->PlaceWindow();
    FollowScreenOrientation();
    // The cover is shared and can outlive this view, so the listener holds the native state
    // weakly. A strong reference would close a circle, as that state itself holds the cover.
    coverSubscription_ = native_->cover->OnChanged().Add([native = std::weak_ptr<Native>(native_)](bool) {
        if (const auto alive = native.lock(); alive && !alive->torn) alive->ApplyVisibility();
    });
}

GtkWebView::~GtkWebView() { TearDown(); }

void GtkWebView::OnDestroy() { TearDown(); }

// Runs from OnDestroy and again from the destructor. The subscription is set to 0 once removed and
// Native::TearDown returns at once when torn, so the second run does not release anything twice.
// native_ itself stays, which lets the getters answer after destruction.
void GtkWebView::TearDown() {
    StopFollowingScreenOrientation();
    if (coverSubscription_ != 0) native_->cover->OnChanged().Remove(coverSubscription_);
    coverSubscription_ = 0;
    native_->TearDown();
}

float GtkWebView::Alpha() const { return native_->alpha; }

void GtkWebView::SetAlpha(float alpha) {
    if (native_->torn) return;
    // The clamped value is what Alpha returns later: 1.5 is stored as 1. The opacity is set on the
    // window or box, so it covers the toolbar too.
    native_->alpha = Mathf::Clamp01(alpha);
    gtk_widget_set_opacity(native_->window, native_->alpha);
}

bool GtkWebView::UserInteractionEnabled() const { return native_->interaction; }

void GtkWebView::SetUserInteractionEnabled(bool enabled) {
    if (native_->torn) return;
    native_->interaction = enabled;
    // The page and the toolbar are both switched off, including the Done button. A window of its
    // own can still ask to be closed through its delete event.
    gtk_widget_set_sensitive(GTK_WIDGET(native_->view), enabled);
    gtk_widget_set_sensitive(native_->toolbar, enabled);
}

bool GtkWebView::IsShowing() const { return native_->showing; }

void GtkWebView::Show() {
    if (native_->torn) return;
    native_->showing = true;
    native_->ApplyVisibility();
}

void GtkWebView::Hide() {
    if (native_->torn) return;
    native_->showing = false;
    native_->ApplyVisibility();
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

// Needs no torn check: it sets only a plain field, which stays valid after teardown. It governs
// navigations to file addresses, whereas the next method changes WebKit's rule for what a file
// page itself may read.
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

void GtkWebView::SetPageFilter(PageFilter filter) {
    if (native_->torn) return;
    native_->pageFilter = std::move(filter);
}

std::string GtkWebView::Url() const {
    if (native_->torn) return {};
    const char* uri = webkit_web_view_get_uri(native_->view);
    // WebKit gives null before the first load, which reads as an empty string, the same as for a
    // torn view.
    return uri ? uri : "";
}

void GtkWebView::Load(const std::string& url) {
    if (native_->torn) return;
    // Loads progress through the GTK main context, so its step has to be in place before there is
    // anything to wait for. EvaluateJavaScript does the same.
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
    // Only the memory and disk caches are named, so cookies and page storage stay. The data
    // manager belongs to the context, so views that share the data folder lose their cached files
    // as well.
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
    // On a torn view the completion is dropped without being called, as it is for scripts that
    // teardown cancels.
    if (native_->torn) return;
    GtkMainContext::EnsureStepInstalled();
    native_->Evaluate(script, std::move(completion));
}

void GtkWebView::AddJavaScript(const std::string& script, JavaScriptCompletion completion) {
    // A script's top-level declarations become globals of the page it runs in.
    EvaluateJavaScript(script, std::move(completion));
}

// Follows the window manager's state reports, not the page's requests.
bool GtkWebView::IsWindowFullScreen() const { return native_->fullScreen; }

}  // namespace platform
