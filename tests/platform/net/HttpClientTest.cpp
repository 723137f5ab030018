#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameDriver.h"
#include "platform/net/HttpExceptions.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "tests/support/LocalHttpServer.h"

using namespace platform;

namespace {

// How an awaited request came back.
struct Outcome {
    bool done = false;
    std::optional<HttpResponseMessage> response;
    std::string errorKind;
    std::string message;
    std::optional<std::string> innerMessage;
    bool resumedOnMainThread = false;
};

Task<> Observe(Task<HttpResponseMessage> request, std::shared_ptr<Outcome> outcome) {
    try {
        outcome->response = co_await request;
    } catch (const TaskCanceledException& error) {
        outcome->errorKind = "canceled";
        outcome->message = error.Message();
        outcome->innerMessage = error.InnerMessage();
    } catch (const HttpRequestException& error) {
        outcome->errorKind = "transport";
        outcome->message = error.Message();
    } catch (const ArgumentException& error) {
        outcome->errorKind = "argument";
        outcome->message = error.Message();
    } catch (const InvalidOperationException& error) {
        outcome->errorKind = "invalid";
        outcome->message = error.Message();
    }
    outcome->resumedOnMainThread = Engine::Instance().IsMainThread();
    outcome->done = true;
}

std::shared_ptr<Outcome> Start(Task<HttpResponseMessage> request) {
    auto outcome = std::make_shared<Outcome>();
    Observe(std::move(request), outcome).Forget();
    return outcome;
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& routes = server_.Routes();
        routes.Get("/status/500", [](const auto&, auto& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        routes.Get("/headers", [](const auto& req, auto& res) {
            res.set_header("X-Answer", "42");
            res.set_content(req.get_header_value("X-Default") + "|" + req.get_header_value("X-Request") + "|" +
                                req.get_header_value("Authorization"),
                            "text/plain");
        });
        routes.Post("/echo", [](const auto& req, auto& res) {
            res.status = 201;
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        routes.Get("/hold", [this](const auto&, auto& res) {
            hold_->Wait();
            res.set_content("late", "text/plain");
        });
        server_.Start();
    }

    bool Finish(const std::shared_ptr<Outcome>& outcome) {
        return testsupport::RunFramesUntil(driver_, [&] { return outcome->done; });
    }

    testsupport::LocalHttpServer server_;
    testsupport::Gate* hold_ = &server_.NewGate();
    FrameDriver driver_;
    HttpClient client_;
};

}  // namespace

TEST_F(HttpClientTest, HandsBackAnswersOfAnyStatus) {
    auto outcome = Start(client_.GetAsync(server_.Url("/status/500")));
    ASSERT_TRUE(Finish(outcome));
    ASSERT_TRUE(outcome->response);
    EXPECT_EQ(outcome->response->statusCode, 500);
    EXPECT_EQ(outcome->response->reasonPhrase, "Internal Server Error");
    EXPECT_EQ(outcome->response->content, "broken");
    EXPECT_FALSE(outcome->response->IsSuccessStatusCode());
    EXPECT_TRUE(outcome->resumedOnMainThread);
}

TEST_F(HttpClientTest, PostsJsonAsUtf8) {
    auto outcome = Start(client_.PostAsync(server_.Url("/echo"), HttpContent::Json(R"({"name":"ü"})")));
    ASSERT_TRUE(Finish(outcome));
    ASSERT_TRUE(outcome->response);
    EXPECT_EQ(outcome->response->statusCode, 201);
    EXPECT_EQ(outcome->response->content, "application/json; charset=utf-8|{\"name\":\"ü\"}");
}

TEST_F(HttpClientTest, SendsDefaultHeadersThenTheRequestsOwn) {
    HttpHeaders defaults;
    defaults.Add("X-Default", "d");
    const HttpClient client(5.0, defaults);
    HttpRequestMessage request;
    request.requestUri = server_.Url("/headers");
    request.headers.Add("X-Request", "r");
    auto outcome = Start(client.SendAsync(request));
    auto plain = Start(client_.GetAsync(server_.Url("/headers")));
    ASSERT_TRUE(Finish(outcome));
    ASSERT_TRUE(Finish(plain));
    EXPECT_EQ(outcome->response->content, "d|r|");
    EXPECT_EQ(outcome->response->headers.Get("x-answer"), "42");
    EXPECT_EQ(plain->response->content, "||");
}

TEST(HttpHeadersTest, RefusesLineBreaksAndNulInValuesAndBadNames) {
    HttpHeaders headers;
    for (const std::string& value : {std::string("a\rb"), std::string("a\nb"), std::string("a\0b", 3),
                                    std::string("token\r\nX-Injected: 1")}) {
        EXPECT_THROW(headers.Add("X-Value", value), ArgumentException);
        EXPECT_FALSE(headers.TryAdd("X-Value", value));
    }
    for (const std::string& name : std::vector<std::string>{"", "Bad Name", "Colon:", "Line\nBreak", "Ünicode"}) {
        EXPECT_THROW(headers.Add(name, "v"), ArgumentException);
        EXPECT_FALSE(headers.TryAdd(name, "v"));
    }
    EXPECT_TRUE(headers.Empty());
    EXPECT_TRUE(headers.TryAdd("Authorization", "Bearer abc"));
    headers.Add("X-Empty", "");
    EXPECT_EQ(headers.Get("authorization"), "Bearer abc");
    EXPECT_EQ(headers.Fields().size(), 2u);
}

TEST_F(HttpClientTest, TimeOutEndsTheRequestAsCanceledWithAnInnerMessage) {
    testsupport::SilentListener silent;
    const HttpClient client(0.3);
    auto outcome = Start(client.GetAsync(silent.Url("/")));
    ASSERT_TRUE(Finish(outcome));
    EXPECT_EQ(outcome->errorKind, "canceled");
    EXPECT_EQ(outcome->message, "The request was canceled due to the configured HttpClient.Timeout of 0.3 seconds elapsing.");
    EXPECT_EQ(outcome->innerMessage, "The operation was canceled.");
}

TEST_F(HttpClientTest, CallersTokenCancelsARequestInFlight) {
    CancellationTokenSource source;
    auto outcome = Start(client_.GetAsync(server_.Url("/hold"), source.Token()));
    driver_.Step(3);
    EXPECT_FALSE(outcome->done);
    source.Cancel();
    ASSERT_TRUE(Finish(outcome));
    EXPECT_EQ(outcome->errorKind, "canceled");
    EXPECT_EQ(outcome->message, "A task was canceled.");
    EXPECT_FALSE(outcome->innerMessage);

    auto already = Start(client_.GetAsync(server_.Url("/hold"), source.Token()));
    EXPECT_TRUE(already->done);
    EXPECT_EQ(already->errorKind, "canceled");
}

TEST_F(HttpClientTest, TransportFailuresAndBadAddressesFailTheTask) {
    auto refused = Start(client_.GetAsync("http://127.0.0.1:" + std::to_string(testsupport::ClosedPort()) + "/"));
    auto relative = Start(client_.GetAsync("/user"));
    auto ftp = Start(client_.GetAsync("ftp://files.test/x"));
    ASSERT_TRUE(Finish(refused));
    EXPECT_EQ(refused->errorKind, "transport");
    EXPECT_FALSE(refused->message.empty());
    EXPECT_EQ(relative->errorKind, "invalid");
    EXPECT_EQ(ftp->errorKind, "argument");
    EXPECT_EQ(ftp->message, "Only 'http' and 'https' schemes are allowed.");
}

TEST_F(HttpClientTest, RequestsFromAnotherThreadRunOnTheWorkerAndResumeOnTheMainThread) {
    // Held until the caller is waiting: an answer already there would go on on the caller's thread.
    auto outcome = std::make_shared<Outcome>();
    std::thread caller([&] { Observe(client_.GetAsync(server_.Url("/hold")), outcome).Forget(); });
    caller.join();
    hold_->Open();
    ASSERT_TRUE(Finish(outcome));
    ASSERT_TRUE(outcome->response);
    EXPECT_EQ(outcome->response->content, "late");
    EXPECT_TRUE(outcome->resumedOnMainThread);
}

TEST_F(HttpClientTest, RequestsFromAnotherThreadCanBeCanceled) {
    CancellationTokenSource source;
    auto outcome = std::make_shared<Outcome>();
    std::thread caller([&] { Observe(client_.GetAsync(server_.Url("/hold"), source.Token()), outcome).Forget(); });
    caller.join();
    std::thread canceller([&] { source.Cancel(); });
    canceller.join();
    ASSERT_TRUE(Finish(outcome));
    EXPECT_EQ(outcome->errorKind, "canceled");
}
