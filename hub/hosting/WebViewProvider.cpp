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
    subscriptions_.progress = webGame->OnProgressValue().Add([this](float value) { onProgressValue_.Raise(value); });
    subscriptions_.log = webGame->OnLog().Add(&WebViewProvider::GameLog);
    subscriptions_.command = webGame->OnReceiveEvent().Add(
        [this](GameHubCommand command, const std::optional<std::string>& values) {
            onReceiveEvent_.Raise(command, values);
        });
    subscriptions_.started = webGame->OnPluginStarted().Add([this] { onPluginStarted_.Raise(); });

    if (!native) onReceiveEvent_.Raise(GameHubCommand::SystemInitialize, std::nullopt);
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
    onReceiveEvent_.Raise(GameHubCommand::CloseGame, std::string());
}

void WebViewProvider::Unsubscribe() {
    auto& webGame = *_visibleGame->WebGame;
    webGame.OnProgressValue().Remove(subscriptions_.progress);
    webGame.OnLog().Remove(subscriptions_.log);
    webGame.OnReceiveEvent().Remove(subscriptions_.command);
    webGame.OnPluginStarted().Remove(subscriptions_.started);
    subscriptions_ = {};
}

void WebViewProvider::GameLog(int type, const std::string& text) {
    // The game's ordinary console lines would flood the hub's log; only lines
    // of a type the engine does not know are written.
    if (type >= 0 && type <= 5) return;
    platform::EngineLogger::Default().Log(platform::LogType::Error,
                                          fmt::format("[GameLog][{}][UNKNOWN]{}", type, text));
}

}  // namespace hub
