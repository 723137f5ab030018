#include <gtest/gtest.h>

#include <httplib.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/devbackend/DevBackend.h"
#include "app/devbackend/StatisticsRoute.h"
#include "tests/support/TempDir.h"

namespace {

using hub::StatisticsRoute;

constexpr const char* kToken = "routetesttoken01";
constexpr const char* kBatch = R"([{"event_id":"a","event":"start_session"},{"event_id":"b"}])";

TEST(StatisticsRouteTest, RefusesWhatIsNoAuthorisedJsonBatch) {
    struct Case {
        const char* name;
        const char* method;
        std::string authorization;
        const char* contentType;
        const char* body;
        int status;
    };
    const std::string bearer = std::string("Bearer ") + kToken;
    const Case cases[] = {
        {"accepted", "POST", bearer, "application/json; charset=utf-8", kBatch, 200},
        {"type without parameters", "POST", bearer, "application/json", "[]", 200},
        {"no authorization", "POST", "", "application/json", kBatch, 401},
        {"other token", "POST", "Bearer routetesttoken02", "application/json", kBatch, 401},
        {"other scheme", "POST", std::string("Basic ") + kToken, "application/json", kBatch, 401},
        {"form body", "POST", bearer, "application/x-www-form-urlencoded", kBatch, 415},
        {"object, not array", "POST", bearer, "application/json", R"({"event_id":"a"})", 400},
        {"array of numbers", "POST", bearer, "application/json", "[1,2]", 400},
        {"not JSON", "POST", bearer, "application/json", "[{", 400},
        {"GET of the batch path", "GET", bearer, "application/json", "", 405},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatisticsRoute route(kToken);
        const auto reply = route.Answer(c.method, StatisticsRoute::Path, c.authorization, c.contentType, c.body);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status) << reply->body;
        EXPECT_EQ(route.Batches().size(), c.status == 200 ? 1u : 0u) << "only accepted batches are stored";
    }
    StatisticsRoute route(kToken);
    EXPECT_FALSE(route.Answer("POST", "/api/v1/other", "", "", ""));
    StatisticsRoute tokenless("");
    EXPECT_EQ(tokenless.Answer("POST", StatisticsRoute::Path, "Bearer ", "application/json", "[]")->status, 401)
        << "a server without a token accepts nobody";
}

TEST(StatisticsRouteTest, CountsRecordsWhoseEventIdCameBeforeAndReportsEverything) {
    StatisticsRoute route(kToken);
    const std::string bearer = std::string("Bearer ") + kToken;
    ASSERT_EQ(route.Answer("POST", StatisticsRoute::Path, bearer, "application/json", kBatch)->status, 200);
    ASSERT_EQ(route.Answer("POST", StatisticsRoute::Path, bearer, "application/json",
                           R"([{"event_id":"b"},{"event_id":"c"},{"event_id":"c"}])")
                  ->status,
              200);
    EXPECT_EQ(route.Records(), 5u);
    EXPECT_EQ(route.Duplicates(), 2u);
    const auto report = nlohmann::ordered_json::parse(route.Answer("GET", StatisticsRoute::DebugPath, "", "", "")->body);
    EXPECT_EQ(report["records"], 5);
    EXPECT_EQ(report["uniqueEvents"], 3);
    EXPECT_EQ(report["duplicates"], 2);
    ASSERT_EQ(report["batches"].size(), 2u);
    EXPECT_EQ(report["batches"][0].dump(), nlohmann::ordered_json::parse(kBatch).dump()) << "kept as it came";
}

TEST(StatisticsRouteTest, TheBackendServesTheRouteWithItsFaults) {
    testsupport::TempDir content;
    hub::DevBackendOptions options;
    options.contentFolder = content.Path();
    options.statisticsToken = kToken;
    options.faults.push_back(hub::BackendFault::Parse("/api/v1/collectbatch?fail=1=503"));
    hub::DevBackend backend(options);
    backend.Start(0);
    httplib::Client client("127.0.0.1", backend.Port());
    const httplib::Headers authorised{{"Authorization", std::string("Bearer ") + kToken}};

    auto accepted = client.Post("/api/v1/collectbatch", authorised, kBatch, "application/json");
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->status, 200);
    EXPECT_EQ(accepted->body, R"({"accepted":2})");
    auto refused = client.Post("/api/v1/collectbatch", kBatch, "application/json");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 401);
    auto faulted = client.Post("/api/v1/collectbatch?fail=1", authorised, kBatch, "application/json");
    ASSERT_TRUE(faulted);
    EXPECT_EQ(faulted->status, 503);
    auto elsewhere = client.Post("/catalog", authorised, kBatch, "application/json");
    ASSERT_TRUE(elsewhere);
    EXPECT_EQ(elsewhere->status, 405);

    auto report = client.Get("/debug/statistics");
    ASSERT_TRUE(report);
    EXPECT_EQ(report->status, 200);
    EXPECT_EQ(nlohmann::json::parse(report->body)["records"], 2);
    EXPECT_EQ(backend.Statistics().Batches().size(), 1u);
}

}  // namespace
