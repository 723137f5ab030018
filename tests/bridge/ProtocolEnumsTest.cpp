#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bridge/AnalyticsEventData.h"
#include "bridge/EnumText.h"
#include "bridge/GameHubCommand.h"
#include "bridge/ResultContext.h"

using Quorvane::AnalyticsDataType;
using Quorvane::GameHubCommand;
using Quorvane::ParseMemberOrNumber;
using Quorvane::ResultContext;

TEST(ProtocolEnumsTest, MembersHaveTheirNumbersAndNames) {
    static_assert(sizeof(GameHubCommand) == 1 && sizeof(ResultContext) == 1);
    const std::vector<std::string> commands{
        "Unknown", "SystemInitialize", "CloseGame", "SaveValue", "LoadSavableValue",
        "ShowInterstitialAd", "ShowRewardedAd", "ShowBannerAd", "Analytics",
        "ThrowExceptionDetected", "PurchaseExternalProduct", "Ping"};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(platform::ToString(static_cast<GameHubCommand>(i)), commands[i]);
    }
    const std::vector<std::string> results{"Unknown", "Started", "Success", "Failed"};
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(platform::ToString(static_cast<ResultContext>(i)), results[i]);
    }
    EXPECT_EQ(platform::ToString(AnalyticsDataType::Undefined), "Undefined");
    EXPECT_EQ(platform::ToString(AnalyticsDataType::FpsEvent), "FpsEvent");
    EXPECT_EQ(static_cast<int>(AnalyticsDataType::FpsEvent), 1);
    EXPECT_EQ(platform::ToString(static_cast<GameHubCommand>(42)), "42");
}

TEST(ProtocolEnumsTest, ParsesMemberNamesAndNumbers) {
    struct Case {
        const char* text;
        bool ignoreCase;
        std::optional<GameHubCommand> expected;
    };
    const std::vector<Case> cases{
        {"Ping", false, GameHubCommand::Ping},
        {"ping", false, std::nullopt},
        {"ping", true, GameHubCommand::Ping},
        {"SHOWREWARDEDAD", true, GameHubCommand::ShowRewardedAd},
        {"nothing", true, std::nullopt},
        {"5", false, GameHubCommand::ShowInterstitialAd},
        {"05", false, GameHubCommand::ShowInterstitialAd},
        {"0", true, GameHubCommand::Unknown},
        {"42", false, static_cast<GameHubCommand>(42)},  // outside the members, inside the byte
        {"255", false, static_cast<GameHubCommand>(255)},
        {"256", false, std::nullopt},
        {"99999999999999999999999", false, std::nullopt},
        {"-1", false, std::nullopt},
        {" 5", false, std::nullopt},
        {"5 ", false, std::nullopt},
        {"+5", false, std::nullopt},
        {"", true, std::nullopt},
        {"Ping;", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseMemberOrNumber<GameHubCommand>(c.text, c.ignoreCase), c.expected);
    }
}
