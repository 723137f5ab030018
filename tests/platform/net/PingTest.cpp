#include "platform/net/Ping.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/engine/FrameDriver.h"
#include "tests/support/LocalHttpServer.h"

using namespace platform;

namespace {

// Whether this system lets the process open either kind of ICMP socket.
bool IcmpAllowed() {
    for (const int type : {SOCK_DGRAM, SOCK_RAW}) {
        const int fd = ::socket(AF_INET, type, IPPROTO_ICMP);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
    }
    return false;
}

TEST(PingTest, LoopbackAnswersOrTheRequestFailsWhenNoIcmpSocketIsAllowed) {
    if (!IcmpAllowed()) {
        EXPECT_THROW(Ping::Send("127.0.0.1", 1000), PingException);
        return;
    }
    const auto reply = Ping::Send("127.0.0.1", 5000);
    EXPECT_EQ(reply.status, IPStatus::Success);
    EXPECT_EQ(reply.address, "127.0.0.1");
    EXPECT_GE(reply.roundtripTime, 0);
}

TEST(PingTest, OnlyAddressLiteralsAndNonNegativeTimeOutsAreTaken) {
    for (const char* address : {"localhost", "127.0.0.1:80", "", " 127.0.0.1", "http://127.0.0.1/"})
        EXPECT_THROW(Ping::Send(address, 100), ArgumentException) << address;
    EXPECT_THROW(Ping::Send("127.0.0.1", -1), ArgumentOutOfRangeException);
}

TEST(PingTest, AsyncEchoCompletesOnTheMainThread) {
    FrameDriver frames;
    struct Outcome {
        std::optional<PingReply> reply;
        bool failed = false;
        bool onMainThread = false;
    };
    auto outcome = std::make_shared<Outcome>();
    // Held: continuations keep no task alive by themselves.
    const auto task = Ping::SendPingAsync("127.0.0.1", 5000);
    task.ContinueWith([outcome](Task<PingReply> task) {
        outcome->onMainThread = Engine::Instance().IsMainThread();
        if (task.IsCompletedSuccessfully())
            outcome->reply = task.Result();
        else
            outcome->failed = true;
    });
    ASSERT_TRUE(testsupport::RunFramesUntil(frames, [&] { return outcome->reply || outcome->failed; }));
    EXPECT_TRUE(outcome->onMainThread);
    if (IcmpAllowed()) {
        ASSERT_TRUE(outcome->reply);
        EXPECT_EQ(outcome->reply->status, IPStatus::Success);
    } else {
        EXPECT_TRUE(outcome->failed);
    }
}

}  // namespace
