#include "hub/hosting/WebViewWebGLGame.h"

#include <fmt/format.h>

#include <variant>

#include "bridge/GameMessage.h"
#include "bridge/HubText.h"
#include "bridge/MessageFields.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/webview/UrlOrigin.h"

namespace hub {

namespace {

using Quorvane::GameHubCommand;
using platform::LogType;

void Log(LogType type, const std::string& line) { platform::EngineLogger::Default().Log(type, line); }

}  // namespace

WebViewWebGLGame::WebViewWebGLGame(platform::IWebView& webView) : _webView(webView) {}

WebViewWebGLGame::~WebViewWebGLGame() { Dispose(); }

std::string WebViewWebGLGame::Name() const {
    const auto* view = _webView.Get();
    return view ? view->Object().Name() : std::string();
}

void WebViewWebGLGame::SetName(std::string name) {
    if (auto* view = _webView.Get()) view->Object().SetName(std::move(name));
}

void WebViewWebGLGame::OpenLocalWebGLHttpServer(const std::filesystem::path& deploymentLocation) {
    _server = std::make_unique<WebGLHttpServer>(deploymentLocation);
    _server->Start();
    Open(_server->DeploymentURL(), true);
}

void WebViewWebGLGame::OpenUrl(const std::string& url) { Open(url, false); }

void WebViewWebGLGame::Open(const std::string& url, bool ownOriginOnly) {
    auto* view = _webView.Get();
    if (!view) return;
    _gameOrigin = platform::UrlOrigin(url);
    // Universal access from file pages is never switched on: games come over
    // http://localhost or https, and it would let a file page read any local file.
    view->SetAllowFileAccess(true);
    view->SetAllowFileAccessFromFileURLs(true);
    view->SetAlpha(0.0f);
    view->SetUserInteractionEnabled(false);
    SubscribeToView(*view);
    // A page of another origin would hold the whole bridge: the game's saved
    // values among it. Outside games may move between their own sites.
    if (ownOriginOnly) view->SetPageFilter([this](const std::string& page) { return FilterPage(page); });
    view->SetEmbeddedToolbarShowing(false);
    view->Load(url);
    view->Show();
}

void WebViewWebGLGame::SetUserFriendly() {
    auto* view = _webView.Get();
    if (!view) return;
    view->SetAlpha(1.0f);
    view->SetUserInteractionEnabled(true);
}

void WebViewWebGLGame::SendToGame(GameHubCommand eventCode, const std::string& eventValues) {
    _requestData.emplace(eventCode, eventValues);
    Flush();
}

void WebViewWebGLGame::Close() { Dispose(); }

void WebViewWebGLGame::DebugEnable() {
    auto* view = _webView.Get();
    if (!view) return;
    view->SetVerboseLogging(true);
    view->SetWebContentsDebuggingEnabled(true);
}

void WebViewWebGLGame::DebugSpyOnLoad(float transparency) {
    if (auto* view = _webView.Get()) view->SetAlpha(transparency);
}

void WebViewWebGLGame::DebugSetActiveToolbar(bool value) {
    if (auto* view = _webView.Get()) view->SetEmbeddedToolbarShowing(value);
}

void WebViewWebGLGame::SimulateReceiveCommandFromGame(GameHubCommand command,
                                                      const std::optional<std::string>& values) {
    const auto keep = KeepAlive();
    HandleCommand(command, values);
}

std::shared_ptr<WebViewWebGLGame> WebViewWebGLGame::KeepAlive() { return weak_from_this().lock(); }

void WebViewWebGLGame::SubscribeToView(platform::IWebView& view) {
    if (_viewSubscriptions) return;
    ViewSubscriptions& s = _viewSubscriptions.emplace();
    s.message = view.OnMessageReceived().Add([this](const platform::WebViewMessage& message) {
        const auto keep = KeepAlive();
        ReceiveMessage(message);
    });
    s.started = view.OnPageStarted().Add([this](const std::string&) {
        const auto keep = KeepAlive();
        PageStarted();
    });
    s.finished = view.OnPageFinished().Add([this](int, const std::string&) { PageFinished(); });
    s.closeRequested = view.OnCloseRequested().Add([this] {
        const auto keep = KeepAlive();
        CloseRequested();
    });
    s.multipleWindow =
        view.OnMultipleWindowOpened().Add([this](const std::string& windowId) { MultipleWindowOpened(windowId); });
    view.SetRequestFilter([this](const std::string& url) { return FilterRequest(url); });
    s.loadingError = view.OnLoadingErrorReceived().Add([](int code, const std::string& message) {
        Log(LogType::Warning, fmt::format("WebView Load Error: code={}; message={}", code, message));
    });
    s.orientation = view.OnOrientationChanged().Add([](platform::ScreenOrientation orientation) {
        Log(LogType::Warning, fmt::format("WebView orientation change to: {}", platform::ToString(orientation)));
    });
}

void WebViewWebGLGame::UnsubscribeFromView(platform::IWebView& view) {
    if (!_viewSubscriptions) return;
    const ViewSubscriptions& s = *_viewSubscriptions;
    view.OnMessageReceived().Remove(s.message);
    view.OnPageStarted().Remove(s.started);
    view.OnPageFinished().Remove(s.finished);
    view.OnCloseRequested().Remove(s.closeRequested);
    view.OnMultipleWindowOpened().Remove(s.multipleWindow);
    view.SetRequestFilter({});
    view.SetPageFilter({});
    view.OnLoadingErrorReceived().Remove(s.loadingError);
    view.OnOrientationChanged().Remove(s.orientation);
    _viewSubscriptions.reset();
}

void WebViewWebGLGame::PageStarted() {
    // The new page has none of the page functions and its game has not started:
    // texts wait for its own SystemInitialize.
    _isInitialized = false;
    if (auto* view = _webView.Get()) {
        view->SetEmbeddedToolbarShowing(false);
        view->SetOpenLinksInExternalBrowser(true);
        FitToReferenceRect();
    }
    _onPluginStarted.Raise();
}

void WebViewWebGLGame::PageFinished() {
    auto* view = _webView.Get();
    if (!view) return;
    FitToReferenceRect();
    view->SetOpenLinksInExternalBrowser(true);
    view->EvaluateJavaScript(std::string(Quorvane::BridgePageScripts::FullScreenBlocker),
                             [](const platform::WebViewResultPayload& result) {
                                 Log(LogType::Log, result.Succeeded()
                                                       ? "[WebViewWebGLGame] Exit FullScreen Mode "
                                                       : "[WebViewWebGLGame] Exit FullScreen Error");
                             });
}

void WebViewWebGLGame::CloseRequested() {
    _onReceiveEvent.Raise(GameHubCommand::CloseGame, std::string());
    Dispose();
}

void WebViewWebGLGame::MultipleWindowOpened(const std::string& windowId) {
    const auto* view = _webView.Get();
    Log(LogType::Warning,
        fmt::format("OPEN multiple window: id={}; url={}", windowId, view ? view->Url() : std::string()));
}

bool WebViewWebGLGame::FilterRequest(const std::string& url) const {
    if (!url.starts_with(platform::IWebView::MessageScheme)) Log(LogType::Log, "Capture url: " + url);
    return true;
}

bool WebViewWebGLGame::FilterPage(const std::string& url) const {
    if (platform::UrlOrigin(url) == _gameOrigin) return true;
    Log(LogType::Warning, fmt::format("[WebViewWebGLGame] Refused a page of another origin than the game's ({}): {}",
                                      _gameOrigin, url));
    return false;
}

void WebViewWebGLGame::ReceiveMessage(const platform::WebViewMessage& message) {
    if (_gameOrigin.empty() || message.SenderOrigin() != _gameOrigin) {
        Log(LogType::Warning,
            fmt::format("[WebViewWebGLGame] Ignored a message of a page of another origin than the game's ({}): "
                        "origin={}; path={}",
                        _gameOrigin, message.SenderOrigin(), message.Path()));
        return;
    }
    Quorvane::MessageFields fields;
    for (const auto& [name, value] : message.Args()) fields.Set(name, value);
    std::visit(
        [this](auto&& read) {
            using T = std::decay_t<decltype(read)>;
            if constexpr (std::is_same_v<T, Quorvane::BridgeCommandMessage>)
                HandleCommand(read.command, read.values);
            else if constexpr (std::is_same_v<T, Quorvane::ProgressMessage>)
                _onProgressValue.Raise(read.value);
            else
                _onLog.Raise(read.type, read.text);
        },
        Quorvane::ReadGameMessage(message.Path(), fields));
}

void WebViewWebGLGame::HandleCommand(GameHubCommand command, const std::optional<std::string>& values) {
    Log(LogType::Log,
        fmt::format("Receive game event: {}; values={}", platform::ToString(command), values.value_or("")));
    if (command == GameHubCommand::CloseGame)
        Dispose();
    else if (command == GameHubCommand::SystemInitialize)
        Initialize();
    _onReceiveEvent.Raise(command, values);
    Flush();
}

void WebViewWebGLGame::Initialize() {
    _isInitialized = true;
    auto* view = _webView.Get();
    if (!view) return;
    view->SetAlpha(1.0f);
    view->SetUserInteractionEnabled(true);
    view->AddJavaScript(std::string(SendJavascriptFunctionBody), {});
    view->AddJavaScript(std::string(MaximizeJavascriptFunctionBody), {});
    view->AddJavaScript(std::string(MinimizeJavascriptFunctionBody), {});
}

void WebViewWebGLGame::Flush() {
    // Texts wait for the page functions, which come with SystemInitialize; once
    // the view is gone they have nowhere to go and are dropped.
    if (!_isInitialized && _webView) return;
    while (!_requestData.empty()) {
        const auto [command, values] = std::move(_requestData.front());
        _requestData.pop();
        auto* view = _webView.Get();
        if (!view) continue;
        auto text = Quorvane::HubText(command, values);
        view->EvaluateJavaScript(Quorvane::BridgePageScripts::SendToGameCall(text),
                                 [text](const platform::WebViewResultPayload& result) {
                                     Log(LogType::Log, (result.Succeeded()
                                                            ? "[WebViewWebGLGame] Send to WebView:"
                                                            : "[WebViewWebGLGame] ERROR Send to WebView:") +
                                                           text);
                                 });
    }
}

void WebViewWebGLGame::FitToReferenceRect() {
    auto* view = _webView.Get();
    const auto* rect = _referenceRect.Get();
    if (view && rect) view->SetFrame(rect->WorldRect());
}

void WebViewWebGLGame::Dispose() {
    if (_server) {
        _server->Stop();
        _server.reset();
    }
    auto* view = _webView.Get();
    if (!view) return;
    UnsubscribeFromView(*view);
    view->Stop();
    view->CleanCache();
    platform::SceneObject::Destroy(view->Object());
    _webView.Reset();
}

}  // namespace hub
