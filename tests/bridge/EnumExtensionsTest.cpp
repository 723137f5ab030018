#include "bridge/EnumExtensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "bridge/GameHubCommand.h"
#include "bridge/ResultContext.h"

namespace {

using Quorvane::EnumExtensions;
using Quorvane::GameHubCommand;
using Quorvane::ResultContext;

TEST(EnumExtensionsTest, ReadsAMemberByNameInAnyCaseOrByItsNumber) {
    struct Case {
        const char* text;
        GameHubCommand expected;
    };
    const std::vector<Case> cases{
        {"ping", GameHubCommand::Ping},
        {"Ping", GameHubCommand::Ping},
        {"SHOWREWARDEDAD", GameHubCommand::ShowRewardedAd},
        {"5", GameHubCommand::ShowInterstitialAd},
        {"nothing", GameHubCommand::Unknown},
        {"", GameHubCommand::Unknown},
        {" Ping", GameHubCommand::Unknown},
        {"12", GameHubCommand::Unknown},
        {"-1", GameHubCommand::Unknown},
        {"300", GameHubCommand::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EnumExtensions::ToEnum(c.text, GameHubCommand::Unknown), c.expected);
    }
    EXPECT_EQ(EnumExtensions::ToEnum("bad", ResultContext::Failed), ResultContext::Failed);
    EXPECT_EQ(EnumExtensions::ToEnum("success", ResultContext::Failed), ResultContext::Success);
}

}  // namespace
