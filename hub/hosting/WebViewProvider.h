#pragma once

#include <memory>
#include <optional>
#include <string>

#include "hub/hosting/ActiveWebViewGame.h"
#include "hub/hosting/IWebGameProvider.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"

namespace hub {

// Holds the web game that runs and relays its events, for the life of the app.
// Main thread only; events are raised on the thread the host raised them on.
class WebViewProvider final : public IWebGameProvider {
public:
    using Interfaces = platform::Implements<IWebGameProvider, IWebViewGame>;
    using ActiveWebViewGame = ::hub::ActiveWebViewGame;

    WebViewProvider() = default;
    ~WebViewProvider() override;
    WebViewProvider(const WebViewProvider&) = delete;
    WebViewProvider& operator=(const WebViewProvider&) = delete;

    bool IsPlatformSupported() const override;
    bool HasActiveGame() const override { return _visibleGame.has_value(); }
    std::optional<ActiveWebViewGame> ActiveGame() const override { return _visibleGame; }
    std::shared_ptr<IDebugWebGame> Debugger() const override;

    // All three are required (ArgumentNullException). A game of an outside
    // platform does not speak the bridge: it counts as started once bound, so
    // SystemInitialize is raised before Bind returns.
    void Bind(std::shared_ptr<IWebGame> webGame, std::shared_ptr<IDebugWebGame> debug,
              std::shared_ptr<const GamePreviewModel> gamePreviewModel) override;
    void Unbind() override;
    void Close() override;

    platform::Event<>& OnPluginStarted() override { return _onPluginStarted; }
    platform::Event<Quorvane::GameHubCommand, const std::optional<std::string>&>& OnReceiveEvent() override {
        return _onReceiveEvent;
    }
    platform::Event<float>& OnProgressValue() override { return _onProgressValue; }

private:
    struct Subscriptions {
        platform::Subscription progress = 0;
        platform::Subscription log = 0;
        platform::Subscription command = 0;
        platform::Subscription started = 0;
    };

    static void GameLog(int type, const std::string& text);
    void Unsubscribe();

    std::optional<ActiveWebViewGame> _visibleGame;
    Subscriptions _subscriptions;
    platform::Event<> _onPluginStarted;
    platform::Event<Quorvane::GameHubCommand, const std::optional<std::string>&> _onReceiveEvent;
    platform::Event<float> _onProgressValue;
};

}  // namespace hub
