#include "app/devbackend/AccountServerRoute.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/sdk/googlesignin/SimulatedGoogleAccount.h"

namespace {

using hub::AccountServerRoute;
using namespace std::chrono_literals;

const platform::googlesignin::SimulatedGoogleAccount kPlayer{"g-1", "p@example.com", "Player"};

std::string SignInBody(const nlohmann::json& token) { return nlohmann::json{{"token", token}, {"type", "google"}}.dump(); }

TEST(AccountServerRouteTest, MalformedSignInsAreRefused) {
    AccountServerRoute route(60s, 60s);
    const std::pair<std::string, int> cases[] = {
        {"", 400},
        {"[]", 400},
        {R"({"token":"x"})", 400},
        {R"({"token":"x","type":"apple"})", 400},
        {SignInBody(nullptr), 401},
        {SignInBody(5), 401},
        {SignInBody("forged"), 401},
        {SignInBody(kPlayer.IssueIdToken()), 200},
    };
    for (const auto& [body, status] : cases) EXPECT_EQ(route.Answer("POST", "/auth/master", "", body)->status, status) << body;
    EXPECT_FALSE(route.Answer("GET", "/auth/master", "", ""));
    EXPECT_FALSE(route.Answer("POST", "/user", "", ""));
}

TEST(AccountServerRouteTest, ARefreshTokenIsSpentOnceAndTheProfileNeedsALiveAccessToken) {
    AccountServerRoute route(60s, 60s);
    const auto pair = nlohmann::json::parse(route.Answer("POST", "/auth/master", "", SignInBody(kPlayer.IssueIdToken()))->body);
    const std::string refresh = pair["refreshToken"];
    const std::string access = pair["accessToken"];
    const auto profile = route.Answer("GET", "/user", access, "");
    ASSERT_EQ(profile->status, 200);
    EXPECT_EQ(nlohmann::json::parse(profile->body)["username"], "Player");
    EXPECT_EQ(route.Answer("GET", "/user", "", "")->status, 401);
    EXPECT_EQ(route.Answer("POST", "/refresh", refresh, "")->status, 200);
    EXPECT_EQ(route.Answer("POST", "/refresh", refresh, "")->status, 401) << "spent";
    EXPECT_EQ(route.Answer("POST", "/refresh", "", "")->status, 401);

    AccountServerRoute shortLived(0s, 60s);
    const auto stale = nlohmann::json::parse(shortLived.Answer("POST", "/auth/master", "", SignInBody(kPlayer.IssueIdToken()))->body);
    EXPECT_EQ(shortLived.Answer("GET", "/user", stale["accessToken"], "")->status, 401) << "expired";
    shortLived.ExpireRefreshTokens();
    EXPECT_EQ(shortLived.Answer("POST", "/refresh", stale["refreshToken"], "")->status, 410);
}

}  // namespace
