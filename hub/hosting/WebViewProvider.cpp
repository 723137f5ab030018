#include "hub/hosting/WebViewProvider.h"

#include <fmt/format.h>

#include <utility>

#include "hub/hosting/WebGameExceptions.h"
#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/webview/WebViewFactory.h"

namespace hub {

using Quorvane::GameHubCommand;

WebViewProvider::~WebViewProvider() {
    // The host may outlive the provider: it must not call back into it.
    if (_visibleGame) Unsubscribe();
}

bool WebViewProvider::IsPlatformSupported() const { return platform::WebViewFactory::IsWebViewSupported(); }

std::shared_ptr<IDebugWebGame> WebViewProvider::Debugger() const {
    if (!_visibleGame) throw DebugUnbindedGame();
    return _visibleGame->Debug;
}

void WebViewProvider::Bind(std::shared_ptr<IWebGame> webGame, std::shared_ptr<IDebugWebGame> debug,
                           std::shared_ptr<const GamePreviewModel> gamePreviewModel) {
    if (_visibleGame) throw BindToActiveWebViewGame();
    if (!webGame) throw platform::ArgumentNullException("webGame");
    if (!debug) throw platform::ArgumentNullException("debug");
    if (!gamePreviewModel) throw platform::ArgumentNullException("gamePreviewModel");

    const bool native = gamePreviewModel->provider == GameProvider::Native;
    _visibleGame = ActiveWebViewGame{webGame, std::move(debug), std::move(gamePreviewModel)};
    _subscriptions.progress = webGame->OnProgressValue().Add([this](float value) { _onProgressValue.Raise(value); });
    _subscriptions.log = webGame->OnLog().Add(&WebViewProvider::GameLog);
    _subscriptions.command = webGame->OnReceiveEvent().Add(
        [this](GameHubCommand command, const std::optional<std::string>& values) {
            _onReceiveEvent.Raise(command, values);
        });
    _subscriptions.started = webGame->OnPluginStarted().Add([this] { _onPluginStarted.Raise(); });

    if (!native) _onReceiveEvent.Raise(GameHubCommand::SystemInitialize, std::nullopt);
}

void WebViewProvider::Unbind() {
    if (!_visibleGame) throw UnbindEmptyWebViewGame();
    Unsubscribe();
    _visibleGame.reset();
}

void WebViewProvider::Close() {
    if (!_visibleGame) return;
    // A listener of CloseGame may unbind the game while it is being reported.
    const auto webGame = _visibleGame->WebGame;
    webGame->Close();
    _onReceiveEvent.Raise(GameHubCommand::CloseGame, std::string());
}

void WebViewProvider::Unsubscribe() {
    auto& webGame = *_visibleGame->WebGame;
    webGame.OnProgressValue().Remove(_subscriptions.progress);
    webGame.OnLog().Remove(_subscriptions.log);
    webGame.OnReceiveEvent().Remove(_subscriptions.command);
    webGame.OnPluginStarted().Remove(_subscriptions.started);
    _subscriptions = {};
}

void WebViewProvider::GameLog(int type, const std::string& text) {
    // The game's ordinary console lines would flood the hub's log; only lines
    // of a type the engine does not know are written.
    if (type >= 0 && type <= 5) return;
    platform::EngineLogger::Default().Log(platform::LogType::Error,
                                          fmt::format("[GameLog][{}][UNKNOWN]{}", type, text));
}

}  // namespace hub
