#pragma once

#include <memory>
#include <optional>
#include <string>

#include "bridge/GameHubCommand.h"
#include "hub/core/IAdsDirector.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/catalog/GamePreviewModel.h"
#include "hub/hosting/IWebGame.h"
#include "platform/core/IDisposable.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace hub {

// The hub's side of the bridge for a running game of the hub's own provider:
// keeps the game's saved values in the preferences store under keys private to
// its bundle id, shows its ads and reports them, forwards its analytics records
// and answers its pings, through the game's host.
class NativeGameEventHandler final : public platform::IDisposable {
public:
    NativeGameEventHandler(std::shared_ptr<IWebGame> webGame,
                           std::shared_ptr<IAdsDirector> adsDirector,
                           std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                           std::shared_ptr<const GamePreviewModel> model);

    // Handles one command of the game on the calling (main) thread. Failures are
    // raised to the caller; nothing is stored or answered then. No values stands
    // for the message's "null".
    void ProcessOnReceiveEvent(Quorvane::GameHubCommand gameHubCommand,
                               const std::optional<std::string>& values);

    // Ad callbacks that arrive later still answer the game.
    void Dispose() override;

private:
    void SaveValue(const std::optional<std::string>& values) const;
    void LoadSavableValue(const std::optional<std::string>& values) const;
    void ShowInterstitialAd() const;
    void ShowRewardedAd() const;
    void Analytics(const std::optional<std::string>& values) const;

    std::string SaveKey(const std::string& key) const;
    std::string VersionText() const;

    std::shared_ptr<IAnalyticsDirector> _analyticsDirector;
    std::shared_ptr<IAdsDirector> _adsDirector;
    std::shared_ptr<const GamePreviewModel> _model;
    std::shared_ptr<IWebGame> _webGame;
    platform::CancellationTokenSource _cts;
};

}  // namespace hub
