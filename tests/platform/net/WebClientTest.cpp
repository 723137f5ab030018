#include "platform/net/WebClient.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "tests/support/LocalHttpServer.h"

using namespace platform;

namespace {

class WebClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& routes = server_.Routes();
        routes.Get("/text", [](const auto&, auto& res) { res.set_content("a,b\nc,d\n", "text/csv"); });
        routes.Get("/missing", [](const auto&, auto& res) {
            res.status = 404;
            res.set_content("no", "text/plain");
        });
        routes.Get("/moved", [](const auto&, auto& res) { res.set_redirect("/text"); });
        routes.Get("/big", [](const auto&, auto& res) { res.set_content(std::string(5000, 'x'), "text/plain"); });
        routes.Get("/big-chunked", [](const auto&, auto& res) {
            res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                const std::string piece(1000, 'y');
                for (int i = 0; i < 5; ++i) sink.write(piece.data(), piece.size());
                sink.done();
                return true;
            });
        });
        server_.Start();
    }

    static std::string FailureOf(const WebClient& client, const std::string& url) {
        try {
            client.DownloadString(url);
        } catch (const WebException& error) {
            return error.Message();
        }
        return "no failure";
    }

    testsupport::LocalHttpServer server_;
};

TEST_F(WebClientTest, DownloadsWholeTextsBlockingAnyThreadWithoutFrames) {
    const WebClient client(10, 0);
    EXPECT_EQ(client.DownloadString(server_.Url("/text")), "a,b\nc,d\n");
    EXPECT_EQ(client.DownloadString(server_.Url("/moved")), "a,b\nc,d\n");
    std::string fromThread;
    std::thread([&] { fromThread = client.DownloadString(server_.Url("/text")); }).join();
    EXPECT_EQ(fromThread, "a,b\nc,d\n");
}

TEST_F(WebClientTest, FailuresCarryTheirReason) {
    const WebClient client(10, 0);
    EXPECT_EQ(FailureOf(client, server_.Url("/missing")), "The remote server returned an error: (404) Not Found.");
    EXPECT_NE(FailureOf(client, "http://127.0.0.1:" + std::to_string(testsupport::ClosedPort()) + "/"), "no failure");

    testsupport::SilentListener silent;
    const WebClient impatient(0.3, 0);
    EXPECT_EQ(FailureOf(impatient, silent.Url("/")), "The operation has timed out.");
}

TEST_F(WebClientTest, BodiesOverTheCapFailWithOrWithoutALength) {
    const WebClient capped(10, 4096);
    const std::string overCap = "The response is larger than the limit of 4096 bytes.";
    EXPECT_EQ(FailureOf(capped, server_.Url("/big")), overCap);
    EXPECT_EQ(FailureOf(capped, server_.Url("/big-chunked")), overCap);
    EXPECT_EQ(WebClient(10, 5000).DownloadString(server_.Url("/big")).size(), 5000u);
}

}  // namespace
