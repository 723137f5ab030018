#include "bridge/HubText.h"

#include <gtest/gtest.h>

#include "bridge/ResultContext.h"

using Quorvane::GameHubCommand;
using Quorvane::HubText;

TEST(HubTextTest, IsTheCommandNameASemicolonAndTheValues) {
    EXPECT_EQ(HubText(GameHubCommand::Ping, "Pong"), "Ping;Pong");
    EXPECT_EQ(HubText(GameHubCommand::ShowRewardedAd,
                      platform::ToString(Quorvane::ResultContext::Started)),
              "ShowRewardedAd;Started");
    EXPECT_EQ(HubText(GameHubCommand::LoadSavableValue, "a;b"), "LoadSavableValue;a;b");
    EXPECT_EQ(HubText(GameHubCommand::CloseGame), "CloseGame;");
    EXPECT_EQ(HubText(static_cast<GameHubCommand>(42), "x"), "42;x");
}
