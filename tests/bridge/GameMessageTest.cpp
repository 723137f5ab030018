#include "bridge/GameMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/FormBody.h"
#include "bridge/ReceiveUnknownCommand.h"
#include "platform/core/Exception.h"

using Quorvane::BridgeCommandMessage;
using Quorvane::DebugLogMessage;
using Quorvane::GameHubCommand;
using Quorvane::GameMessage;
using Quorvane::MessageFields;
using Quorvane::ProgressMessage;
using Quorvane::ReadGameMessage;

TEST(GameMessageTest, ReadsTheThreeKindsOfMessage) {
    struct Case {
        const char* name;
        const char* path;
        MessageFields fields;
        GameMessage expected;
    };
    const std::vector<Case> cases{
        {"command by name", "message", {{"command", "SaveValue"}, {"values", R"({"key":"level","value":"7"})"}},
         BridgeCommandMessage{GameHubCommand::SaveValue, R"({"key":"level","value":"7"})"}},
        {"command by number", "message", {{"command", "5"}, {"values", "null"}},
         BridgeCommandMessage{GameHubCommand::ShowInterstitialAd, std::nullopt}},
        {"null values are no payload", "message", {{"command", "SystemInitialize"}, {"values", "null"}},
         BridgeCommandMessage{GameHubCommand::SystemInitialize, std::nullopt}},
        {"empty values are an empty text", "message", {{"command", "Ping"}, {"values", ""}},
         BridgeCommandMessage{GameHubCommand::Ping, ""}},
        {"null in other case is a text", "message", {{"command", "Ping"}, {"values", "NULL"}},
         BridgeCommandMessage{GameHubCommand::Ping, "NULL"}},
        {"number outside the members", "message", {{"command", "42"}, {"values", "null"}},
         BridgeCommandMessage{static_cast<GameHubCommand>(42), std::nullopt}},
        {"progress", "progress", {{"value", "0.25"}}, ProgressMessage{0.25f}},
        {"progress with exponent and blanks", "progress", {{"value", " 1e-1 "}}, ProgressMessage{0.1f}},
        {"progress with plus sign", "progress", {{"value", "+1"}}, ProgressMessage{1.0f}},
        {"debug log", "debuglog", {{"type", "3"}, {"text", "hello; \"world\""}},
         DebugLogMessage{3, "hello; \"world\""}},
        {"debug log with sign", "debuglog", {{"type", "-2"}, {"text", ""}}, DebugLogMessage{-2, ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadGameMessage(c.path, c.fields), c.expected);
    }
}

TEST(GameMessageTest, ReadsAPostedBody) {
    const auto message = ReadGameMessage(
        "message", Quorvane::DecodeFormBody("command=LoadSavableValue&values=%7B%22key%22%3A%22level%22%2C"
                                            "%22value%22%3A%220%22%7D&junk"));
    EXPECT_EQ(message, GameMessage(BridgeCommandMessage{GameHubCommand::LoadSavableValue,
                                                        R"({"key":"level","value":"0"})"}));
}

TEST(GameMessageTest, UnknownPathRaisesReceiveUnknownCommandWithThePath) {
    for (const char* path : {"foo", "Message", "/message", ""}) {
        SCOPED_TRACE(path);
        try {
            ReadGameMessage(path, {{"command", "Ping"}, {"values", "null"}});
            FAIL() << "an unknown path must raise";
        } catch (const Quorvane::ReceiveUnknownCommand& e) {
            EXPECT_EQ(e.Message(), path);
        }
    }
}

TEST(GameMessageTest, BadFieldsRaiseTheirParseErrors) {
    EXPECT_THROW(ReadGameMessage("message", {{"values", "null"}}), platform::KeyNotFoundException);
    EXPECT_THROW(ReadGameMessage("message", {{"command", "Ping"}}), platform::KeyNotFoundException);
    EXPECT_THROW(ReadGameMessage("progress", {}), platform::KeyNotFoundException);
    EXPECT_THROW(ReadGameMessage("debuglog", {{"type", "1"}}), platform::KeyNotFoundException);

    for (const char* command : {"ping", "Nothing", "256", " Ping", ""}) {
        SCOPED_TRACE(command);
        EXPECT_THROW(ReadGameMessage("message", {{"command", command}, {"values", "null"}}),
                     platform::ArgumentException);
    }
    for (const char* value : {"0,5", "half", "", "nan", "inf", "1e999", "+-1", "0x1p-1", "0.5f"}) {
        SCOPED_TRACE(value);
        EXPECT_THROW(ReadGameMessage("progress", {{"value", value}}), platform::FormatException);
    }
    for (const char* type : {"x", "1.0", "", "2147483648", "+-3"}) {
        SCOPED_TRACE(type);
        EXPECT_THROW(ReadGameMessage("debuglog", {{"type", type}, {"text", "t"}}),
                     platform::FormatException);
    }
}
