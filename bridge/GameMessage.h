#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "bridge/GameHubCommand.h"
#include "bridge/MessageFields.h"

namespace Quorvane {

// Paths and field names of game-to-hub messages.
struct GameMessageNames {
    static constexpr std::string_view MessagePath = "message";
    static constexpr std::string_view ProgressPath = "progress";
    static constexpr std::string_view DebugLogPath = "debuglog";

    static constexpr std::string_view CommandField = "command";
    static constexpr std::string_view ValuesField = "values";
    static constexpr std::string_view ValueField = "value";
    static constexpr std::string_view TypeField = "type";
    static constexpr std::string_view TextField = "text";

    // The "values" text that stands for no payload.
    static constexpr std::string_view NoValues = "null";
};

// "message": one bridge command.
struct BridgeCommandMessage {
    GameHubCommand command;
    std::optional<std::string> values;

    bool operator==(const BridgeCommandMessage&) const = default;
};

// "progress": the page's loading progress.
struct ProgressMessage {
    float value;

    bool operator==(const ProgressMessage&) const = default;
};

// "debuglog": a log line of the game.
struct DebugLogMessage {
    int type;
    std::string text;

    bool operator==(const DebugLogMessage&) const = default;
};

using GameMessage = std::variant<BridgeCommandMessage, ProgressMessage, DebugLogMessage>;

// Reads a message from its path and fields. An unknown path raises
// ReceiveUnknownCommand with the path; a missing field KeyNotFoundException; a
// command that is neither a member name (exact case) nor a number of the byte
// range ArgumentException; a progress or log type that does not parse
// FormatException.
GameMessage ReadGameMessage(std::string_view path, const MessageFields& fields);

// The command of a "message": a member name matched exactly, or a decimal number.
GameHubCommand ReadGameHubCommand(std::string_view text);

// Culture-invariant decimal number with a point (blanks around it allowed); a
// value that is not finite does not parse.
float ReadProgressValue(std::string_view text);

// Decimal integer (blanks around it and a sign allowed) of the int range.
int ReadLogType(std::string_view text);

}  // namespace Quorvane
