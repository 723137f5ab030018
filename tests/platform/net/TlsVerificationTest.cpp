#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/FrameDriver.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpExceptions.h"
#include "platform/net/WebRequest.h"
#include "tests/support/LocalHttpServer.h"

using namespace platform;

namespace {

Task<> Await(Task<HttpResponseMessage> request, std::shared_ptr<std::string> failure, std::shared_ptr<bool> done) {
    try {
        co_await request;
    } catch (const HttpRequestException& error) {
        *failure = error.Message();
    }
    *done = true;
}

}  // namespace

TEST(TlsVerificationTest, AServerWhoseCertificateNoAuthoritySignedIsRefused) {
    testsupport::LocalHttpServer server(testsupport::Transport::SelfSignedTls);
    server.Routes().Get("/secret", [](const auto&, auto& res) { res.set_content("secret", "text/plain"); });
    server.Start();
    FrameDriver driver;

    auto request = WebRequest::Get(server.Url("/secret"));
    request.SendWebRequest();
    ASSERT_TRUE(testsupport::RunFramesUntil(driver, [&] { return request.IsDone(); }));
    EXPECT_EQ(request.Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request.Text(), "");
    EXPECT_NE(request.Error().find("certificate"), std::string::npos) << request.Error();

    const HttpClient client;
    auto failure = std::make_shared<std::string>();
    auto done = std::make_shared<bool>(false);
    Await(client.GetAsync(server.Url("/secret")), failure, done).Forget();
    ASSERT_TRUE(testsupport::RunFramesUntil(driver, [&] { return *done; }));
    EXPECT_NE(failure->find("certificate"), std::string::npos) << *failure;
}
