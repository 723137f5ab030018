#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <utility>

#include "bridge/BridgePageScripts.h"
#include "bridge/GameHubCommand.h"
#include "hub/hosting/IDebugWebGame.h"
#include "hub/hosting/IWebGame.h"
#include "hub/hosting/WebGLHttpServer.h"
#include "platform/core/Event.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"
#include "platform/webview/IWebView.h"

namespace hub {

// Runs one web game in one embedded web view: straight from its address (games
// of the outside platforms) or from a fresh in-app server on the game's cached
// build (the hub's own games). Until the game reports SystemInitialize its view
// is invisible and untouchable and texts for the game wait in a queue; each new
// page starts uninitialised again. The bridge belongs to the game's origin (the
// address opened): messages of pages of any other origin are ignored, and a hub
// game's view shows no page of another origin.
// Main thread only. Owned through a shared_ptr, the host keeps itself alive while
// it raises its events, so a listener may let go of it from inside.
class WebViewWebGLGame final : public IWebGame,
                               public IDebugWebGame,
                               public std::enable_shared_from_this<WebViewWebGLGame> {
public:
    static constexpr std::string_view SendJavascriptFunction = Quorvane::BridgePageScripts::SendFunctionName;
    static constexpr std::string_view MaximizeJavascriptFunction = Quorvane::BridgePageScripts::MaximizeFunctionName;
    static constexpr std::string_view SendJavascriptFunctionBody = Quorvane::BridgePageScripts::SendFunctionBody;
    static constexpr std::string_view MaximizeJavascriptFunctionBody =
        Quorvane::BridgePageScripts::MaximizeFunctionBody;
    static constexpr std::string_view MinimizeJavascriptFunctionBody =
        Quorvane::BridgePageScripts::MinimizeFunctionBody;

    explicit WebViewWebGLGame(platform::IWebView& webView);
    // Disposes: the server stops and the view goes.
    ~WebViewWebGLGame() override;
    WebViewWebGLGame(const WebViewWebGLGame&) = delete;
    WebViewWebGLGame& operator=(const WebViewWebGLGame&) = delete;

    // The name of the view's scene object; empty once the view is gone.
    std::string Name() const;
    void SetName(std::string name);
    // The rectangle whose screen frame the view keeps to from each page's start
    // on; none: the view keeps its frame.
    platform::RectTransform* ReferenceRect() const { return _referenceRect.Get(); }
    void SetReferenceRect(platform::RectTransform* rect) { _referenceRect = rect; }

    // Starts a server on the folder and opens its address. The server's own
    // message event is not listened to: the game talks through the view. The view
    // shows pages of the server's origin only.
    void OpenLocalWebGLHttpServer(const std::filesystem::path& deploymentLocation);
    // Prepares the view (invisible, untouchable) and loads the address.
    void OpenUrl(const std::string& url);
    // Visible and touchable at once (outside games).
    void SetUserFriendly();

    void SendToGame(Quorvane::GameHubCommand eventCode, const std::string& eventValues) override;
    // Disposes the host; it is not reused. Safe to call more than once.
    void Close() override;

    platform::Event<>& OnPluginStarted() override { return _onPluginStarted; }
    platform::Event<Quorvane::GameHubCommand, const std::optional<std::string>&>& OnReceiveEvent() override {
        return _onReceiveEvent;
    }
    platform::Event<float>& OnProgressValue() override { return _onProgressValue; }
    platform::Event<int, const std::string&>& OnLog() override { return _onLog; }

    void DebugEnable() override;
    void DebugSpyOnLoad(float transparency) override;
    void DebugSetActiveToolbar(bool value) override;
    void SimulateReceiveCommandFromGame(Quorvane::GameHubCommand command,
                                        const std::optional<std::string>& values) override;

private:
    struct ViewSubscriptions {
        platform::Subscription message = 0;
        platform::Subscription started = 0;
        platform::Subscription finished = 0;
        platform::Subscription closeRequested = 0;
        platform::Subscription multipleWindow = 0;
        platform::Subscription loadingError = 0;
        platform::Subscription orientation = 0;
    };

    void Open(const std::string& url, bool ownOriginOnly);
    void SubscribeToView(platform::IWebView& view);
    void UnsubscribeFromView(platform::IWebView& view);

    void PageStarted();
    void PageFinished();
    void CloseRequested();
    void MultipleWindowOpened(const std::string& windowId);
    bool FilterRequest(const std::string& url) const;
    bool FilterPage(const std::string& url) const;
    void ReceiveMessage(const platform::WebViewMessage& message);
    void HandleCommand(Quorvane::GameHubCommand command, const std::optional<std::string>& values);
    void Initialize();
    void Flush();
    void FitToReferenceRect();
    void Dispose();

    // Keeps a shared-owned host alive for the rest of the current call.
    std::shared_ptr<WebViewWebGLGame> KeepAlive();

    platform::Event<> _onPluginStarted;
    platform::Event<Quorvane::GameHubCommand, const std::optional<std::string>&> _onReceiveEvent;
    platform::Event<float> _onProgressValue;
    platform::Event<int, const std::string&> _onLog;

    std::queue<std::pair<Quorvane::GameHubCommand, std::string>> _requestData;
    platform::Handle<platform::IWebView> _webView;
    bool _isInitialized = false;
    std::unique_ptr<WebGLHttpServer> _server;
    platform::Handle<platform::RectTransform> _referenceRect;
    // The origin of the address opened: the only sender the bridge listens to.
    std::string _gameOrigin;
    std::optional<ViewSubscriptions> _viewSubscriptions;
};

}  // namespace hub
