#pragma once

#include <optional>
#include <string>

#include "bridge/GameHubCommand.h"
#include "hub/hosting/ActiveWebViewGame.h"
#include "platform/core/Event.h"

namespace hub {

// The running web game as its listeners see it.
class IWebViewGame {
public:
    virtual ~IWebViewGame() = default;

    virtual bool HasActiveGame() const = 0;
    // The bound game, or none.
    virtual std::optional<ActiveWebViewGame> ActiveGame() const = 0;

    // The game's page has started loading.
    virtual platform::Event<>& OnPluginStarted() = 0;
    // A bridge command of the game, or one the hub itself reports; no values
    // stands for the message's "null".
    virtual platform::Event<Quorvane::GameHubCommand, const std::optional<std::string>&>&
    OnReceiveEvent() = 0;
    // The page's loading progress, 0 to 1.
    virtual platform::Event<float>& OnProgressValue() = 0;
};

}  // namespace hub
