/*
 * Runs the hub's HTTP server providers against a local server and checks the statuses, bodies,
 * headers, log lines and errors they give back. The fixture installs process-wide settings that
 * point the connectivity probe at that server, and a catch-all handler records what arrives under
 * a mutex. A test starts tasks, steps frames through Finish until they complete, and then compares
 * the results with the recorded requests and the captured log. Failures are produced with a held
 * route, a listener that stays silent and a closed port.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "hub/core/HubSettings.h"
#include "hub/server/DefaultHttpServerProvider.h"
#include "hub/server/EngineHttpServerProvider.h"
#include "hub/server/QuorvaneStatisticsHttpServerProvider.h"
#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/FrameDriver.h"
#include "platform/net/HttpExceptions.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScopedLogCapture.h"

using hub::DefaultHttpServerProvider;
using hub::HubSettings;
using hub::IServerProvider;
using hub::OptionalResponse;
using hub::QuorvaneStatisticsHttpServerProvider;
using platform::CancellationTokenSource;
using platform::Task;

namespace {

// Reaches the statistics provider through HubSettings, not through its constructor. One test
// expects it in the authorization header and in no log line.
constexpr std::string_view Token = "a1b2c3d4e5f6g7h8";

// What the server saw of one request.
struct Seen {
    std::string method;
    std::string path;
    // Empty when the request had no such header, because get_header_value gives an empty string
    // for a missing one.
    std::string authorization;
    std::string contentType;
    std::string extra;
    std::string body;
};

// The server is declared after the mutex and the request list, so it is destroyed before them and
// its handlers never outlive the state they write to.
class HttpServerProvidersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Edits a copy and installs it as a whole, so a change takes effect only with SetCurrent.
        // TearDown has to undo it because the settings are shared by the whole process.
        auto settings = HubSettings::Current();
        settings.SetStatisticsToken(std::string(Token));
        settings.SetConnectivityProbeUrl(server_.Url("/probe"));
        HubSettings::SetCurrent(settings);

        auto& routes = server_.Routes();
        const auto record = [this](const httplib::Request& req, httplib::Response& res) {
            {
                // Handlers run on the server's threads while the test thread reads the list. The
                // block ends the lock before the answer is chosen.
                std::lock_guard lock(mutex_);
                seen_.push_back({req.method, req.path, req.get_header_value("Authorization"),
                                 req.get_header_value("Content-Type"), req.get_header_value("X-Extra"), req.body});
            }
            // Matching on the ending lets a test put any prefix in front, such as "/auth/denied"
            // or "/api/broken".
            if (req.path.ends_with("/denied")) {
                res.status = 401;
                res.set_content(R"({"message":"unauthorized"})", "application/json");
            } else if (req.path.ends_with("/broken")) {
                res.status = 500;
            } else if (req.path == "/probe" && probeStatus_ != 200) {
                res.status = probeStatus_;
            } else {
                res.set_content(R"({"ok":true})", "application/json");
            }
        };
        // Before the catch-all routes, which would answer it at once.
        auto& gate = server_.NewGate();
        // Requests to this route do not show up in SeenRequests, since its handler skips the
        // recording. The gate is captured by reference and must outlive SetUp, so it is taken from
        // the server instead of being a local object.
        routes.Get("/hold", [&gate](const auto&, auto& res) {
            gate.Wait();
            res.set_content("late", "text/plain");
        });
        // The pattern accepts any path with a leading slash, including "//user", so an oddly
        // joined address is recorded instead of being answered with 404.
        routes.Get(R"(/.*)", record);
        routes.Post(R"(/.*)", record);
        server_.Start();
    }

    void TearDown() override { HubSettings::ResetCurrent(); }

    // Tasks make progress only as frames are stepped here. Tests assert the returned value so that
    // Result() is not read from an unfinished task.
    template <typename T>
    bool Finish(const Task<T>& task) {
        return testsupport::RunFramesUntil(driver_, [&] { return task.IsCompleted(); });
    }

    // Returns a copy made under the lock, which a test may sort or index while the server is still
    // running.
    std::vector<Seen> SeenRequests() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

    std::string Closed() { return "http://127.0.0.1:" + std::to_string(testsupport::ClosedPort()); }

    std::mutex mutex_;
    std::vector<Seen> seen_;
    // Status for "/probe". With 200 the probe gets the ordinary JSON answer, with another value a
    // bare status without a body.
    int probeStatus_ = 200;
    testsupport::LocalHttpServer server_;
    platform::FrameDriver driver_;
    testsupport::ScopedLogCapture log_;
};

}  // namespace

// The path is joined by plain concatenation: base "" plus "/user" arrives as "/user", and base "/"
// plus "/user" as "//user". No slash is merged or added.
TEST_F(HttpServerProvidersTest, PathsAreAppendedToTheBaseAddressAsTheyAre) {
    DefaultHttpServerProvider bare(server_.Url(""));
    DefaultHttpServerProvider slashed(server_.Url("/"));
    auto first = bare.GetAsync("/user", {});
    ASSERT_TRUE(Finish(first));
    // Started only after the first request has finished, so seen[0] and seen[1] have a fixed
    // order.
    auto second = slashed.GetAsync("/user", {});
    ASSERT_TRUE(Finish(second));
    ASSERT_TRUE(first.Result());
    EXPECT_EQ(first.Result()->statusCode, 200);
    EXPECT_EQ(first.Result()->content, R"({"ok":true})");
    const auto seen = SeenRequests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, "/user");
    EXPECT_EQ(seen[1].path, "//user");
    EXPECT_EQ(seen[0].authorization, "") << "the default provider adds no authorization of its own";
}

// An error status is an ordinary response to the caller: the optional is filled, with the server's
// own body, and nothing is logged.
TEST_F(HttpServerProvidersTest, PostAnswered401PassesThroughWithoutLogOrError) {
    DefaultHttpServerProvider provider(server_.Url(""));
    auto task = provider.PostAsync("/auth/denied", R"({"token":null,"type":"google"})", {});
    ASSERT_TRUE(Finish(task));
    const auto response = task.Result();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->statusCode, 401);
    EXPECT_EQ(response->content, R"({"message":"unauthorized"})");
    const auto seen = SeenRequests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].contentType, "application/json; charset=utf-8");
    EXPECT_EQ(seen[0].body, R"({"token":null,"type":"google"})");
    EXPECT_TRUE(log_->Entries().empty());
}

// A header value with a line break is dropped on its own; the request still goes out with its
// remaining headers. A value without a scheme, such as "access-token", is accepted and sent
// unchanged.
TEST_F(HttpServerProvidersTest, ExtraHeadersGoOutAndRefusedOnesAreSkipped) {
    DefaultHttpServerProvider provider(server_.Url(""));
    auto get = provider.GetAsync("/user", {}, {{"Authorization", "access-token"}, {"X-Extra", "one"}});
    auto post = provider.PostAsync("/refresh", "", {}, {{"Authorization", "bad\r\nX-Injected: 1"}, {"X-Extra", "two"}});
    ASSERT_TRUE(Finish(get));
    ASSERT_TRUE(Finish(post));
    ASSERT_TRUE(post.Result());
    auto seen = SeenRequests();
    ASSERT_EQ(seen.size(), 2u);
    // Both requests are in flight together, so their arrival order is open. Sorting by method puts
    // "GET" before "POST".
    std::sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) { return a.method < b.method; });
    EXPECT_EQ(seen[0].authorization, "access-token");
    EXPECT_EQ(seen[0].extra, "one");
    EXPECT_EQ(seen[1].authorization, "");
    EXPECT_EQ(seen[1].extra, "two");
    EXPECT_EQ(seen[1].body, "");
    // The JSON content type is sent even when the body is empty.
    EXPECT_EQ(seen[1].contentType, "application/json; charset=utf-8");
}

// Send adds no path to the base address, and its result is the bare status. A 500 is therefore a
// value here and not an exception.
TEST_F(HttpServerProvidersTest, SendPostsJsonToTheBaseAddressAndGivesTheStatus) {
    DefaultHttpServerProvider accepted(server_.Url("/api/v1/collectbatch"));
    DefaultHttpServerProvider broken(server_.Url("/api/broken"));
    // The inner list of key and value pairs becomes one JSON object, so the body is an array with
    // a single element.
    auto ok = accepted.Send(nlohmann::json::array({{{"event", "start"}, {"value", 1}}}), {});
    auto failed = broken.Send(nlohmann::json::object(), {});
    ASSERT_TRUE(Finish(ok));
    ASSERT_TRUE(Finish(failed));
    EXPECT_EQ(ok.Result(), 200);
    EXPECT_EQ(failed.Result(), 500);
    auto seen = SeenRequests();
    // Descending order puts "/api/v1/collectbatch" first, because 'v' sorts after 'b' of
    // "/api/broken".
    std::sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) { return a.path > b.path; });
    EXPECT_EQ(seen[0].path, "/api/v1/collectbatch");
    EXPECT_EQ(seen[0].body, R"([{"event":"start","value":1}])");
}

// A cancellation is swallowed by the provider: the task completes successfully with an empty
// response, or with 0 from Send, and leaves one log line.
TEST_F(HttpServerProvidersTest, CancelledRequestsGiveNothingAfterOneCancellationLine) {
    DefaultHttpServerProvider provider(server_.Url(""));
    CancellationTokenSource source;
    auto get = provider.GetAsync("/hold", source.Token());
    QuorvaneStatisticsHttpServerProvider statistics(server_.Url("/hold"));
    CancellationTokenSource sendSource;
    // Lets the request get under way, so that the first half covers a cancellation during the
    // request.
    driver_.Step(2);
    source.Cancel();
    ASSERT_TRUE(Finish(get));
    EXPECT_TRUE(get.IsCompletedSuccessfully());
    EXPECT_FALSE(get.Result());
    EXPECT_EQ(log_->Lines(), std::vector<std::string>{"[ServerHTTP] Intercepted the cancellation: A task was canceled."});

    // The next comparison is against the complete list of lines, so the first provider's line has
    // to go.
    log_->Clear();
    // Canceled before Send is called, which covers a token that is already canceled at the start.
    sendSource.Cancel();
    auto send = statistics.Send(nlohmann::json::array(), sendSource.Token());
    ASSERT_TRUE(Finish(send));
    EXPECT_EQ(send.Result(), 0);
    EXPECT_EQ(log_->Lines(),
              std::vector<std::string>{"[QuorvaneServerHTTP] Intercepted the cancellation: A task was canceled."});
    EXPECT_EQ(log_->Entries().front().type, platform::LogType::Log);
}

// A timeout ends like a cancellation, with an empty response or 0, but its log line also carries
// an inner result. That inner part has the "[ServerHTTP]" tag for both providers.
TEST_F(HttpServerProvidersTest, TimeOutGivesNothingWithTheInnerResult) {
    testsupport::SilentListener silent;
    // Passing a client of its own replaces the shared one, whose 50 seconds would be far too long
    // to wait for. The 0.3 reappears in the expected message.
    const auto client = std::make_shared<const platform::HttpClient>(0.3);
    DefaultHttpServerProvider provider(silent.Url(""), client);
    QuorvaneStatisticsHttpServerProvider statistics(silent.Url("/api/v1/collectbatch"), client);
    auto get = provider.GetAsync("/user", {});
    auto send = statistics.Send(nlohmann::json::array(), {});
    ASSERT_TRUE(Finish(get));
    ASSERT_TRUE(Finish(send));
    EXPECT_FALSE(get.Result());
    EXPECT_EQ(send.Result(), 0);
    const std::string elapsed = "The request was canceled due to the configured HttpClient.Timeout of 0.3 seconds elapsing.";
    EXPECT_TRUE(log_->Contains("[ServerHTTP] Intercepted the cancellation: " + elapsed +
                               "[ServerHTTP] Inner result: The operation was canceled."));
    EXPECT_TRUE(log_->Contains("[QuorvaneServerHTTP] Intercepted the cancellation: " + elapsed +
                               "[ServerHTTP] Inner result: The operation was canceled."));
    EXPECT_EQ(log_->Lines().size(), 2u);
}

// A failed connection is not swallowed as a timeout is: GET, POST and Send rethrow it from
// Result(). Only the probe turns it into false, and none of them logs.
TEST_F(HttpServerProvidersTest, UnreachableHostRaisesTheTransportErrorAndProbesFalse) {
    DefaultHttpServerProvider provider(Closed());
    QuorvaneStatisticsHttpServerProvider statistics(Closed());
    auto get = provider.GetAsync("/user", {});
    auto post = provider.PostAsync("/auth/master", "{}", {});
    auto send = statistics.Send(nlohmann::json::array(), {});
    // The probe address is replaced after the provider was built, so HasConnectionAsync has to
    // read the settings when it is called.
    auto settings = HubSettings::Current();
    settings.SetConnectivityProbeUrl(Closed() + "/");
    HubSettings::SetCurrent(settings);
    auto probe = provider.HasConnectionAsync();
    for (const auto* task : {&get, &post}) {
        ASSERT_TRUE(Finish(*task));
        EXPECT_THROW(task->Result(), platform::HttpRequestException);
    }
    ASSERT_TRUE(Finish(send));
    EXPECT_THROW(send.Result(), platform::HttpRequestException);
    ASSERT_TRUE(Finish(probe));
    EXPECT_FALSE(probe.Result());
    EXPECT_TRUE(log_->Entries().empty());
}

// Reaching the server is not enough: a 503 answer also counts as no connection.
TEST_F(HttpServerProvidersTest, ProbeIsTrueOnlyForASuccessStatus) {
    DefaultHttpServerProvider provider(server_.Url(""));
    auto reached = provider.HasConnectionAsync();
    ASSERT_TRUE(Finish(reached));
    EXPECT_TRUE(reached.Result());
    probeStatus_ = 503;
    auto unavailable = provider.HasConnectionAsync();
    ASSERT_TRUE(Finish(unavailable));
    EXPECT_FALSE(unavailable.Result());
}

// The token is added per request to Send, GetAsync and PostAsync, while the probe goes out without
// it.
TEST_F(HttpServerProvidersTest, StatisticsRequestsCarryTheBearerTokenButNotTheProbe) {
    QuorvaneStatisticsHttpServerProvider statistics(server_.Url("/api/v1/collectbatch"));
    auto send = statistics.Send(nlohmann::json::array(), {});
    auto get = statistics.GetAsync("/x", {});
    auto post = statistics.PostAsync("/y", "{}", {}, {{"X-Extra", "e"}});
    auto probe = statistics.HasConnectionAsync();
    for (const auto* task : {&get, &post}) ASSERT_TRUE(Finish(*task));
    ASSERT_TRUE(Finish(send));
    ASSERT_TRUE(Finish(probe));
    EXPECT_EQ(send.Result(), 200);
    EXPECT_TRUE(probe.Result());
    // The four requests may arrive in any order, so each is judged by its path and not by its
    // position.
    for (const auto& seen : SeenRequests()) {
        SCOPED_TRACE(seen.path);
        if (seen.path == "/probe")
            EXPECT_EQ(seen.authorization, "");
        else
            EXPECT_EQ(seen.authorization, "Bearer " + std::string(Token));
    }
    EXPECT_EQ(SeenRequests().size(), 4u);
    EXPECT_EQ(QuorvaneStatisticsHttpServerProvider::HttpClient()->DefaultRequestHeaders().Fields().size(), 0u)
        << "the token is no default header of the shared client";
    for (const auto& line : log_->Lines()) EXPECT_EQ(line.find(Token), std::string::npos);
}

// Send is called off the frame thread, and the task is then completed by frames stepped on the
// test thread.
TEST_F(HttpServerProvidersTest, StatisticsSendWorksFromAnotherThread) {
    QuorvaneStatisticsHttpServerProvider statistics(server_.Url("/api/v1/collectbatch"));
    std::optional<Task<std::int32_t>> send;
    std::thread timer([&] { send = statistics.Send(nlohmann::json::array({1, 2}), {}); });
    // Joining first makes the optional filled and visible to this thread before it is
    // dereferenced.
    timer.join();
    ASSERT_TRUE(Finish(*send));
    EXPECT_EQ(send->Result(), 200);
    EXPECT_EQ(SeenRequests().at(0).body, "[1,2]");
}

// Repeated calls give the same client, and each provider class has its own. SetUp leaves the
// timeout setting alone, so 50 seconds is what applies without a change.
TEST_F(HttpServerProvidersTest, SharedClientsUseTheSettingsTimeOut) {
    EXPECT_EQ(DefaultHttpServerProvider::HttpClient(), DefaultHttpServerProvider::HttpClient());
    EXPECT_NE(DefaultHttpServerProvider::HttpClient(), QuorvaneStatisticsHttpServerProvider::HttpClient());
    EXPECT_DOUBLE_EQ(DefaultHttpServerProvider::HttpClient()->TimeoutSeconds(), 50.0);
    EXPECT_TRUE(DefaultHttpServerProvider::HttpClient()->DefaultRequestHeaders().Empty());
}

// Needs no server or settings, since the constructor itself throws.
TEST(EngineHttpServerProviderTest, ConstructionIsNotSupported) {
    EXPECT_THROW(hub::EngineHttpServerProvider("https://api.test"), platform::NotSupportedException);
}
