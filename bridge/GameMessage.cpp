#include "bridge/GameMessage.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "bridge/EnumText.h"
#include "bridge/ReceiveUnknownCommand.h"
#include "platform/core/DotNetText.h"
#include "platform/core/Exception.h"

namespace Quorvane {

namespace {

[[noreturn]] void ThrowNotANumber(std::string_view text) {
    throw platform::FormatException(
        fmt::format("The input string '{}' was not in a correct format.", text));
}

// Blanks around the number and one leading sign are allowed; std::from_chars
// itself takes only a minus sign.
template <typename T>
T ReadNumber(std::string_view text) {
    std::string_view number = platform::TrimView(text);
    if (number.starts_with('+')) {
        number.remove_prefix(1);
        if (number.starts_with('-')) ThrowNotANumber(text);
    }
    T value{};
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc{} || end != number.data() + number.size()) {
        ThrowNotANumber(text);
    }
    return value;
}

}  // namespace

GameHubCommand ReadGameHubCommand(std::string_view text) {
    if (const auto command = ParseMemberOrNumber<GameHubCommand>(text, false)) return *command;
    throw platform::ArgumentException(fmt::format("Requested value '{}' was not found.", text),
                                      std::string(GameMessageNames::CommandField));
}

float ReadProgressValue(std::string_view text) {
    const auto value = ReadNumber<float>(text);
    if (!std::isfinite(value)) ThrowNotANumber(text);
    return value;
}

int ReadLogType(std::string_view text) { return ReadNumber<int>(text); }

GameMessage ReadGameMessage(std::string_view path, const MessageFields& fields) {
    using Names = GameMessageNames;
    if (path == Names::MessagePath) {
        const GameHubCommand command = ReadGameHubCommand(fields.At(Names::CommandField));
        const std::string& values = fields.At(Names::ValuesField);
        return BridgeCommandMessage{
            command, values == Names::NoValues ? std::nullopt : std::optional<std::string>(values)};
    }
    if (path == Names::ProgressPath) {
        return ProgressMessage{ReadProgressValue(fields.At(Names::ValueField))};
    }
    if (path == Names::DebugLogPath) {
        const int type = ReadLogType(fields.At(Names::TypeField));
        return DebugLogMessage{type, fields.At(Names::TextField)};
    }
    throw ReceiveUnknownCommand(std::string(path));
}

}  // namespace Quorvane
