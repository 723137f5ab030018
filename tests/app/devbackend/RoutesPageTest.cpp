#include <gtest/gtest.h>

#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/devbackend/DevBackend.h"
#include "hub/core/HubSettings.h"
#include "platform/sdk/googlesignin/SimulatedGoogleAccount.h"

namespace {

std::filesystem::path DemoFolder() {
    const char* source = std::getenv("HUB_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "assets" / "demo";
}

class RoutesPageTest : public ::testing::Test {
protected:
    RoutesPageTest() {
        hub::DevBackendOptions options;
        options.contentFolder = DemoFolder();
        backend = std::make_unique<hub::DevBackend>(std::move(options));
        backend->Start(0);
        client = std::make_unique<httplib::Client>("127.0.0.1", backend->Port());
    }

    std::string Page() {
        const auto response = client->Get("/");
        EXPECT_TRUE(response);
        if (!response) return {};
        EXPECT_EQ(response->status, 200);
        EXPECT_EQ(response->get_header_value("Content-Type"), "text/html; charset=utf-8");
        return response->body;
    }

    std::unique_ptr<hub::DevBackend> backend;
    std::unique_ptr<httplib::Client> client;
};

std::vector<std::string> Links(const std::string& page) {
    std::vector<std::string> links;
    const std::regex href("href=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), href); it != std::sregex_iterator(); ++it)
        links.push_back((*it)[1].str());
    return links;
}

}  // namespace

TEST_F(RoutesPageTest, EveryLinkOfThePageAnswersOnTheDemoContent) {
    const std::string page = Page();
    const auto links = Links(page);
    for (const char* route : {"/ping", "/catalog?page=1", "/catalog/categories", "/remote-config.json",
                              "/catalog.json", "/categories.json", "/debug/statistics"})
        EXPECT_NE(std::find(links.begin(), links.end(), route), links.end()) << route;
    const auto category = std::find_if(links.begin(), links.end(),
                                       [](const std::string& link) { return link.starts_with("/catalog/category/"); });
    EXPECT_NE(category, links.end()) << "the demo's first category as the category route's example";
    for (const std::string& link : links) {
        const auto response = client->Get(link.c_str());
        ASSERT_TRUE(response) << link;
        EXPECT_EQ(response->status, 200) << link;
    }
}

TEST_F(RoutesPageTest, TheCommandsSendWhatTheRoutesTake) {
    const std::string page = Page();
    const std::string base = backend->Address();
    for (const char* route : {"/api/v1/collectbatch", "/auth/master", "/refresh", "/user"})
        EXPECT_NE(page.find(base + route), std::string::npos) << route;

    // The same requests the commands make, with their placeholders filled in.
    const auto batch = client->Post("/api/v1/collectbatch",
                                    {{"Authorization", "Bearer " + hub::HubSettings::Current().StatisticsToken()}},
                                    R"([{"event_id":"e1"}])", "application/json");
    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->status, 200) << batch->body;

    const platform::googlesignin::SimulatedGoogleAccount account{"g-1", "player@example.test", "Player"};
    const auto pair = client->Post(
        "/auth/master", nlohmann::json{{"token", account.IssueIdToken()}, {"type", "google"}}.dump(),
        "application/x-www-form-urlencoded");
    ASSERT_TRUE(pair);
    ASSERT_EQ(pair->status, 200) << pair->body;
    const auto tokens = nlohmann::json::parse(pair->body);
    const auto refreshed = client->Post("/refresh", {{"Authorization", tokens["refreshToken"].get<std::string>()}},
                                        "", "application/x-www-form-urlencoded");
    ASSERT_TRUE(refreshed);
    ASSERT_EQ(refreshed->status, 200) << refreshed->body;
    const auto user = client->Get(
        "/user", {{"Authorization", nlohmann::json::parse(refreshed->body)["accessToken"].get<std::string>()}});
    ASSERT_TRUE(user);
    EXPECT_EQ(user->status, 200) << user->body;
}
