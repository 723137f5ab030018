#pragma once

#include <optional>
#include <string>

#include "bridge/GameHubCommand.h"
#include "platform/core/Event.h"

namespace hub {

// One hosted web game, as its listeners and the hub's command handlers see it.
class IWebGame {
public:
    virtual ~IWebGame() = default;

    // Queues a hub-to-game text: the command and its values.
    virtual void SendToGame(Quorvane::GameHubCommand eventCode, const std::string& eventValues) = 0;
    virtual void Close() = 0;

    // The game's page has started loading.
    virtual platform::Event<>& OnPluginStarted() = 0;
    // A bridge command of the game; no values stands for the message's "null".
    virtual platform::Event<Quorvane::GameHubCommand, const std::optional<std::string>&>&
    OnReceiveEvent() = 0;
    // The page's loading progress, 0 to 1.
    virtual platform::Event<float>& OnProgressValue() = 0;
    // A log line of the game: its integer log type and the text.
    virtual platform::Event<int, const std::string&>& OnLog() = 0;
};

}  // namespace hub
