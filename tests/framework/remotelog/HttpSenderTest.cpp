#include "framework/remotelog/HttpSender.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/FrameDriver.h"
#include "tests/framework/remotelog/RemoteLogReceiver.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScopedLogCapture.h"

using framework::HttpSender;

namespace {

template <typename T>
std::optional<T> Await(platform::FrameDriver& frames, platform::Task<T> task) {
    auto result = std::make_shared<std::optional<T>>();
    task.ContinueWith([result](platform::Task<T> finished) { *result = finished.Result(); });
    testsupport::RunFramesUntil(frames, [&] { return result->has_value(); });
    return *result;
}

class HttpSenderTest : public ::testing::Test {
protected:
    platform::FrameDriver frames_;
    testsupport::ScopedLogCapture log_;
    remotelogtest::RemoteLogReceiver receiver_;
};

TEST_F(HttpSenderTest, PostsUtf8PlainTextAndGivesTheReply) {
    const HttpSender sender(receiver_.Url(), "post");
    EXPECT_EQ(sender.Method(), platform::HttpMethod::Post);
    EXPECT_EQ(Await(frames_, sender.SendAsync("h\xC3\xA9llo \xE2\x9C\x93")), "OK");
    const auto posts = receiver_.Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].body, "h\xC3\xA9llo \xE2\x9C\x93");
    EXPECT_EQ(posts[0].contentType, "text/plain; charset=utf-8");
    EXPECT_TRUE(log_->Lines().empty());
}

TEST_F(HttpSenderTest, FailuresGiveTheEmptyTextAndOneLine) {
    receiver_.SetAnswer(remotelogtest::RemoteLogReceiver::Answer::ServerError);
    const HttpSender failing(receiver_.Url(), "POST");
    EXPECT_EQ(Await(frames_, failing.SendAsync("x")), "");
    EXPECT_TRUE(log_->Contains("[RemoteDebug] Error to " + receiver_.Url() +
                               " with message: Response status code does not indicate success: 500 (Internal "
                               "Server Error)."));

    const auto closed = "http://127.0.0.1:" + std::to_string(testsupport::ClosedPort()) + "/";
    EXPECT_EQ(Await(frames_, HttpSender(closed, "POST").SendAsync("x")), "");
    const auto lines = log_->Lines();
    ASSERT_EQ(lines.size(), 2u);
    const auto prefix = "[RemoteDebug] Error to " + closed + " with message: ";
    EXPECT_TRUE(lines[1].starts_with(prefix)) << lines[1];
    EXPECT_GT(lines[1].size(), prefix.size());
}

TEST_F(HttpSenderTest, MethodsTheClientCannotSendAreRefused) {
    EXPECT_EQ(HttpSender("http://127.0.0.1/", "Get").Method(), platform::HttpMethod::Get);
    EXPECT_THROW(HttpSender("http://127.0.0.1/", "PUT"), platform::ArgumentException);
}

TEST_F(HttpSenderTest, PingTakesOnlyAddressLiteralsAndNeverLooksNamesUp) {
    for (const char* url : {"http://localhost:8009/", "https://receiver.example/", "localhost", "http://", ""})
        EXPECT_EQ(Await(frames_, HttpSender(url, "POST").Ping(1000)), false) << url;
    EXPECT_TRUE(log_->Lines().empty());

    const bool allowed = remotelogtest::IcmpAllowed();
    EXPECT_EQ(Await(frames_, HttpSender(receiver_.Url(), "POST").Ping()), allowed);
    EXPECT_EQ(Await(frames_, HttpSender("127.0.0.1", "POST").Ping(2000)), allowed);
}

}  // namespace
