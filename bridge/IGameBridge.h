#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bridge/GameHubCommand.h"
#include "bridge/ResultContext.h"
#include "platform/core/Event.h"
#include "platform/tasks/Task.h"

namespace Quorvane {

// The game's side of the bridge.
class IGameBridge {
public:
    virtual ~IGameBridge() = default;

    // Every text received from the hub: its command and values.
    virtual platform::Event<GameHubCommand, const std::string&>& OnReceiveEvent() = 0;
    // A purchase succeeded: the product id.
    virtual platform::Event<const std::string&>& PurchaseSuccessEvent() = 0;
    // A purchase failed: the product id, or none when the result could not be read.
    virtual platform::Event<const std::optional<std::string>&>& PurchaseFailedEvent() = 0;

    // One bridge command to the hub; no values is sent as "null".
    virtual void SendToHub(GameHubCommand command, std::optional<std::string_view> values) = 0;
    virtual void CloseGame() = 0;
    // Completes with the result of the hub's ShowInterstitialAd answer. It sends
    // nothing itself: the game sends ShowInterstitialAd through SendToHub.
    virtual platform::Task<ResultContext> ShowInterstitialAdAsync() = 0;
    virtual void PurchaseProduct(std::string_view productId) = 0;
    virtual void SendFpsAnalytics(std::string_view data) = 0;
};

}  // namespace Quorvane
