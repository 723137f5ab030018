#include "platform/net/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameDriver.h"
#include "platform/net/NetworkPump.h"
#include "platform/net/NetworkSettings.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/PngImage.h"
#include "tests/support/TempDir.h"

using platform::WebRequest;
using platform::WebRequestResult;

namespace {

const std::vector<std::uint8_t> Pixels = {255, 0, 0, 255, 0, 0, 255, 128};
constexpr std::size_t SlowLength = 1000;
constexpr std::size_t SlowFirstPart = 400;
constexpr std::size_t LargeLength = 16u << 20;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& routes = server_.Routes();
        routes.Get("/text", [](const auto&, auto& res) { res.set_content("hello, world", "text/plain"); });
        routes.Get("/missing", [](const auto&, auto& res) {
            res.status = 404;
            res.set_content("<html>missing</html>", "text/html");
        });
        routes.Get("/image.png", [](const auto&, auto& res) {
            res.set_content(testsupport::MakePng(2, 1, Pixels), "image/png");
        });
        routes.Get("/large.png", [](const auto&, auto& res) {
            // One colour: the file is a few hundred bytes, the pixels 256 KiB.
            res.set_content(testsupport::MakePng(256, 256, std::vector<std::uint8_t>(256 * 256 * 4, 200)),
                            "image/png");
        });
        routes.Get("/garbage.png", [](const auto&, auto& res) { res.set_content("not an image", "image/png"); });
        routes.Get("/large.zip", [](const auto&, auto& res) {
            res.set_content(std::string(LargeLength, 'z'), "application/zip");
        });
        routes.Get("/redirect", [](const auto&, auto& res) { res.set_redirect("/text"); });
        routes.Get("/redirect-file", [](const auto&, auto& res) { res.set_redirect("file:///etc/hostname"); });
        routes.Get("/echo-host", [](const auto& req, auto& res) {
            res.set_content(req.get_header_value("Host"), "text/plain");
        });
        routes.Post("/echo", [](const auto& req, auto& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.get_header_value("X-Test") + "|" +
                                req.body,
                            "text/plain");
        });
        auto& gate = server_.NewGate();
        routes.Get("/slow", [&gate](const auto&, auto& res) {
            testsupport::ServeSlowBody(res, gate, SlowLength, SlowFirstPart);
        });
        slowGate_ = &gate;
        server_.Start();
    }

    void TearDown() override { platform::NetworkSettings::ClearHostRedirects(); }

    bool Finish(WebRequest& request) {
        return testsupport::RunFramesUntil(driver_, [&] { return request.IsDone(); });
    }

    testsupport::LocalHttpServer server_;
    testsupport::Gate* slowGate_ = nullptr;
    platform::FrameDriver driver_;
};

}  // namespace

TEST_F(WebRequestTest, GetsTextWithStatusAndFullProgress) {
    auto request = WebRequest::Get(server_.Url("/text"));
    EXPECT_FALSE(request.IsDone());
    EXPECT_EQ(request.Result(), WebRequestResult::InProgress);
    request.SendWebRequest();
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request.Result(), WebRequestResult::Success);
    EXPECT_EQ(request.ResponseCode(), 200);
    EXPECT_EQ(request.Text(), "hello, world");
    EXPECT_EQ(request.Error(), "");
    EXPECT_FLOAT_EQ(request.DownloadProgress(), 1.0f);
    EXPECT_GT(request.DownloadedBytes(), 0u);
    EXPECT_EQ(platform::NetworkPump::ActiveCount(), 0u);
}

TEST_F(WebRequestTest, ErrorStatusIsAProtocolErrorThatKeepsTheBody) {
    auto request = WebRequest::Get(server_.Url("/missing"));
    request.SendWebRequest();
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request.Result(), WebRequestResult::ProtocolError);
    EXPECT_EQ(request.ResponseCode(), 404);
    EXPECT_EQ(request.Error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(request.Text(), "<html>missing</html>");
}

TEST_F(WebRequestTest, ClosedPortIsAConnectionErrorWithEmptyBody) {
    auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(testsupport::ClosedPort()) + "/x");
    request.SendWebRequest();
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request.Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request.ResponseCode(), 0);
    EXPECT_EQ(request.Text(), "");
    EXPECT_FALSE(request.Error().empty());
}

TEST_F(WebRequestTest, AddressesOtherThanHttpEndAtOnceWithoutAnError) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"about:blank", "Unsupported protocol"},
        {"about:blank/ping", "Unsupported protocol"},
        {"ftp://files.test/a.zip", "Unsupported protocol"},
        {"file:///etc/hostname", "Unsupported protocol"},
        {"catalog?page=1", "Malformed URL"},
        {"", "Malformed URL"},
    };
    for (const auto& [url, error] : cases) {
        SCOPED_TRACE(url);
        auto request = WebRequest::Get(url);
        request.SendWebRequest();
        EXPECT_TRUE(request.IsDone());
        EXPECT_EQ(request.Result(), WebRequestResult::ConnectionError);
        EXPECT_EQ(request.Error(), error);
        EXPECT_EQ(request.Text(), "");
    }
    EXPECT_EQ(platform::NetworkPump::ActiveCount(), 0u);
}

TEST_F(WebRequestTest, TextureRequestsDecodeImagesAndRefuseGarbage) {
    auto image = WebRequest::GetTexture(server_.Url("/image.png"));
    auto garbage = WebRequest::GetTexture(server_.Url("/garbage.png"));
    image.SendWebRequest();
    garbage.SendWebRequest();
    ASSERT_TRUE(Finish(image));
    ASSERT_TRUE(Finish(garbage));

    EXPECT_EQ(image.Result(), WebRequestResult::Success);
    ASSERT_NE(image.Texture(), nullptr);
    EXPECT_EQ(image.Texture()->width, 2);
    EXPECT_EQ(image.Texture()->height, 1);
    EXPECT_EQ(image.Texture()->rgba, Pixels);

    EXPECT_EQ(garbage.Result(), WebRequestResult::DataProcessingError);
    EXPECT_EQ(garbage.ResponseCode(), 200);
    EXPECT_EQ(garbage.Texture(), nullptr);
    EXPECT_FALSE(garbage.Error().empty());
}

TEST_F(WebRequestTest, AnImageWhosePixelsPassTheLimitIsRefusedThoughItsFileIsSmall) {
    const struct {
        std::uint64_t limit;
        bool decoded;
    } cases[] = {{256 * 256 * 4, true}, {256 * 256 * 4 - 1, false}, {0, true}};
    for (const auto& c : cases) {
        auto request = WebRequest::GetTexture(server_.Url("/large.png"));
        request.SetDownloadLimit(c.limit);
        request.SendWebRequest();
        ASSERT_TRUE(Finish(request));
        EXPECT_EQ(request.Result(), c.decoded ? WebRequestResult::Success : WebRequestResult::DataProcessingError)
            << c.limit;
        EXPECT_EQ(request.Texture() != nullptr, c.decoded) << c.limit;
    }
}

TEST_F(WebRequestTest, FileRequestsStreamTheBodyToDisk) {
    testsupport::TempDir folder;
    auto ok = WebRequest::GetFile(server_.Url("/text"), folder.Path() / "ok.txt");
    auto missing = WebRequest::GetFile(server_.Url("/missing"), folder.Path() / "missing.txt");
    auto unwritable = WebRequest::GetFile(server_.Url("/text"), folder.Path() / "no-such-folder" / "x.txt");
    ok.SendWebRequest();
    missing.SendWebRequest();
    unwritable.SendWebRequest();
    ASSERT_TRUE(Finish(ok));
    ASSERT_TRUE(Finish(missing));

    EXPECT_EQ(ok.Result(), WebRequestResult::Success);
    EXPECT_EQ(ok.Text(), "");
    EXPECT_EQ(ReadFile(folder.Path() / "ok.txt"), "hello, world");
    EXPECT_EQ(missing.Result(), WebRequestResult::ProtocolError);
    EXPECT_EQ(ReadFile(folder.Path() / "missing.txt"), "<html>missing</html>");
    EXPECT_TRUE(unwritable.IsDone());
    EXPECT_EQ(unwritable.Result(), WebRequestResult::DataProcessingError);
}

TEST_F(WebRequestTest, ProgressFollowsContentLength) {
    auto request = WebRequest::Get(server_.Url("/slow"));
    request.SendWebRequest();
    EXPECT_FLOAT_EQ(request.DownloadProgress(), 0.0f);
    ASSERT_TRUE(testsupport::RunFramesUntil(driver_, [&] { return request.DownloadedBytes() >= SlowFirstPart; }));
    EXPECT_FALSE(request.IsDone());
    EXPECT_FLOAT_EQ(request.DownloadProgress(), 0.4f);
    slowGate_->Open();
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request.Result(), WebRequestResult::Success);
    EXPECT_EQ(request.Text().size(), SlowLength);
    EXPECT_FLOAT_EQ(request.DownloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, AbortEndsARunningRequestAtOnce) {
    auto request = WebRequest::Get(server_.Url("/slow"));
    request.SendWebRequest();
    ASSERT_TRUE(testsupport::RunFramesUntil(driver_, [&] { return request.DownloadedBytes() > 0; }));
    request.Abort();
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(request.Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request.Error(), "Request aborted");
    EXPECT_EQ(platform::NetworkPump::ActiveCount(), 0u);
    request.Abort();
    EXPECT_EQ(request.Error(), "Request aborted");
}

TEST_F(WebRequestTest, TimeoutEndsASilentRequest) {
    testsupport::SilentListener silent;
    auto request = WebRequest::Get(silent.Url("/ping"));
    request.SetTimeout(1);
    request.SendWebRequest();
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request.Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request.Error(), "Request timeout");
}

TEST_F(WebRequestTest, FollowsRedirectsOnlyToHttp) {
    auto redirected = WebRequest::Get(server_.Url("/redirect"));
    auto toFile = WebRequest::Get(server_.Url("/redirect-file"));
    redirected.SendWebRequest();
    toFile.SendWebRequest();
    ASSERT_TRUE(Finish(redirected));
    ASSERT_TRUE(Finish(toFile));
    EXPECT_EQ(redirected.Result(), WebRequestResult::Success);
    EXPECT_EQ(redirected.Text(), "hello, world");
    EXPECT_EQ(toFile.Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(toFile.Text(), "");
}

TEST_F(WebRequestTest, HostRedirectSendsANamedHostToTheLoopbackServer) {
    platform::NetworkSettings::AddHostRedirect("backend.test", 80, "127.0.0.1", server_.Port());
    auto request = WebRequest::Get("http://backend.test/echo-host");
    request.SendWebRequest();
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request.Result(), WebRequestResult::Success);
    EXPECT_EQ(request.Text(), "backend.test");
}

TEST_F(WebRequestTest, PostSendsBodyContentTypeAndHeaders) {
    auto request = WebRequest::Post(server_.Url("/echo"), R"({"a":1})", "application/json");
    request.SetRequestHeader("X-Test", "yes");
    EXPECT_THROW(request.SetRequestHeader("X-Evil", "a\r\nX-Injected: 1"), platform::ArgumentException);
    EXPECT_THROW(request.SetRequestHeader("Bad Name", "v"), platform::ArgumentException);
    request.SendWebRequest();
    EXPECT_THROW(request.SetRequestHeader("X-Late", "v"), platform::InvalidOperationException);
    EXPECT_THROW(request.SendWebRequest(), platform::InvalidOperationException);
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request.Text(), R"(application/json|yes|{"a":1})");
}

TEST_F(WebRequestTest, EngineResetDropsRunningRequestsAndThePumpComesBack) {
    auto dropped = WebRequest::Get(server_.Url("/slow"));
    dropped.SendWebRequest();
    EXPECT_EQ(platform::NetworkPump::ActiveCount(), 1u);
    platform::Engine::Instance().Reset();
    EXPECT_EQ(platform::NetworkPump::ActiveCount(), 0u);
    EXPECT_FALSE(dropped.IsDone());
    dropped.Abort();
    EXPECT_TRUE(dropped.IsDone());

    auto fresh = WebRequest::Get(server_.Url("/text"));
    fresh.SendWebRequest();
    ASSERT_TRUE(Finish(fresh));
    EXPECT_EQ(fresh.Text(), "hello, world");
}

TEST_F(WebRequestTest, AFileArrivesWithoutFramesAndEndsOnTheMainThreadAtAFrame) {
    testsupport::TempDir folder;
    auto request = WebRequest::GetFile(server_.Url("/large.zip"), folder.Path() / "large.zip");
    request.SendWebRequest();
    // No frame runs while the whole body arrives.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (request.DownloadedBytes() < LargeLength && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(request.DownloadedBytes(), LargeLength);
    EXPECT_GT(request.DownloadProgress(), 0.99f);
    EXPECT_FALSE(request.IsDone()) << "the end is delivered at a frame";
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request.Result(), WebRequestResult::Success);
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / "large.zip"), LargeLength);
}
