#include "framework/remotelog/LogRemote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/SystemTimer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"
#include "platform/net/NetworkPump.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/android/AndroidJavaBridge.h"
#include "platform/sdk/android/AndroidJavaException.h"
#include "platform/sdk/android/SimulatedInputOverlay.h"
#include "tests/framework/remotelog/RemoteLogReceiver.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

using framework::LogRemote;
using platform::OverlayReply;
using remotelogtest::RemoteLogReceiver;

namespace {

struct SetupOutcome {
    bool done = false;
    bool result = false;
    std::exception_ptr error;
};

std::shared_ptr<SetupOutcome> Observe(platform::Task<bool> task) {
    auto outcome = std::make_shared<SetupOutcome>();
    task.ContinueWith([outcome](platform::Task<bool> finished) {
        if (finished.IsCompletedSuccessfully())
            outcome->result = finished.Result();
        else
            outcome->error = finished.Exception();
        outcome->done = true;
    });
    return outcome;
}

// "[HH:mm:ss.fff] " followed by the message.
bool IsStampedLine(const std::string& line, const std::string& message) {
    if (line.size() != 15 + message.size() || line.substr(15) != message) return false;
    const std::string shape = "[00:00:00.000] ";
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(line[i])) != 0;
        if (shape[i] == '0' ? !digit : line[i] != shape[i]) return false;
    }
    return std::stoi(line.substr(1, 2)) < 24 && std::stoi(line.substr(4, 2)) < 60 && std::stoi(line.substr(7, 2)) < 60;
}

std::chrono::system_clock::time_point LocalTime(int hour, int minute, int second, int milliseconds) {
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 4;
    local.tm_mday = 17;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(milliseconds);
}

class LogRemoteTest : public ::testing::Test {
protected:
    LogRemoteTest() {
        platform::AndroidJavaBridge::Instance().Reset();
        LogRemote::ResetStatic();
        LogRemote::SetEndpointPort(receiver_.Port());
    }
    ~LogRemoteTest() override {
        LogRemote::ResetStatic();
        platform::AndroidJavaBridge::Instance().Reset();
    }

    static platform::SimulatedInputOverlay& Overlay() { return *platform::SimulatedInputOverlay::Current(); }

    bool RunUntil(const std::function<bool()>& done) { return testsupport::RunFramesUntil(scene_.Frames(), done); }
    // Frames in which nothing is expected to happen, with time for a stray request to arrive.
    void RunIdle() { testsupport::RunFramesUntil(scene_.Frames(), [] { return false; }, 60); }
    // Until every request of the main thread has ended and its sender has gone on.
    bool RunUntilSent(std::size_t posts) {
        return RunUntil([&] { return receiver_.Count() >= posts && platform::NetworkPump::ActiveCount() == 0; });
    }

    std::shared_ptr<SetupOutcome> Setup(std::string hello = {}) {
        auto outcome = Observe(LogRemote::SetupEndPoint(std::move(hello)));
        EXPECT_TRUE(RunUntil([&] { return outcome->done; }));
        return outcome;
    }
    void Connect(std::string hello = {}) {
        LogRemote::SetDisable(false);
        Overlay().Enqueue(OverlayReply::Typed("127.0.0.1"));
        const auto outcome = Setup(std::move(hello));
        ASSERT_TRUE(outcome->result);
    }
    std::size_t Shows() const { return Overlay().Shows().size(); }

    RemoteLogReceiver receiver_;
    testsupport::SceneScope scene_;
    testsupport::ScopedLogCapture log_;
};

#define REQUIRE_ICMP()                                                               \
    if (!remotelogtest::IcmpAllowed()) GTEST_SKIP() << "this system allows no ICMP socket"

TEST_F(LogRemoteTest, SwitchedOffByDefaultItDoesNothingAndCountsNoAttempt) {
    EXPECT_TRUE(LogRemote::Disable());
    EXPECT_EQ(LogRemote::EndpointPort(), receiver_.Port());
    auto initial = LogRemote::SetupEndPoint("Initial");
    ASSERT_TRUE(initial.IsCompleted());
    EXPECT_FALSE(initial.Result());
    LogRemote::Info("dropped");
    framework::LogRemote().Log("dropped too");
    RunIdle();
    EXPECT_EQ(receiver_.Count(), 0u);
    EXPECT_TRUE(platform::AndroidJavaBridge::Instance().Calls().empty());
    EXPECT_TRUE(log_->Lines().empty());

    // Both prompts of the run are still there.
    LogRemote::SetDisable(false);
    Overlay().SetDefaultReply(OverlayReply::Dismissed());
    EXPECT_FALSE(Setup()->result);
    LogRemote::Info("prompts the second time");
    ASSERT_TRUE(RunUntil([&] { return log_->CountContaining("Null input ip not allowed!") == 2; }));
    EXPECT_EQ(Shows(), 2u);
}

TEST_F(LogRemoteTest, ResetStaticSwitchesOffForgetsTheEndpointAndRestoresThePort) {
    REQUIRE_ICMP();
    Connect();
    LogRemote::ResetStatic();
    EXPECT_TRUE(LogRemote::Disable());
    EXPECT_EQ(LogRemote::EndpointPort(), LogRemote::DefaultPort);
    EXPECT_EQ(LogRemote::DefaultPort, 8009);
    LogRemote::SetEndpointPort(receiver_.Port());
    LogRemote::SetDisable(false);
    Overlay().Enqueue(OverlayReply::Dismissed());
    LogRemote::Info("needs a new endpoint");
    ASSERT_TRUE(RunUntil([&] { return log_->Contains("Null input ip not allowed!"); }));
    EXPECT_EQ(Shows(), 2u);
    EXPECT_EQ(receiver_.Count(), 0u);
}

TEST_F(LogRemoteTest, SwitchedOnLinesReachTheTestersReceiverWithTimeStamps) {
    REQUIRE_ICMP();
    Connect("Initial");
    ASSERT_TRUE(RunUntilSent(1));
    LogRemote::Info("first line");
    ASSERT_TRUE(RunUntilSent(2));
    LogRemote::Info("second line");
    ASSERT_TRUE(RunUntilSent(3));

    const auto posts = receiver_.Posts();
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_EQ(posts[0].body, "Initial");
    EXPECT_TRUE(IsStampedLine(posts[1].body, "first line")) << posts[1].body;
    EXPECT_TRUE(IsStampedLine(posts[2].body, "second line")) << posts[2].body;
    for (const auto& post : posts) {
        EXPECT_EQ(post.path, "/");
        EXPECT_EQ(post.contentType, "text/plain; charset=utf-8");
    }
    EXPECT_EQ(Shows(), 1u);
}

TEST_F(LogRemoteTest, ThePromptGoesThroughTheOverlayPluginOnAReceiverObjectOfItsOwn) {
    REQUIRE_ICMP();
    Connect();
    const auto calls = platform::AndroidJavaBridge::Instance().Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, platform::JavaMemberKind::GetStatic);
    EXPECT_EQ(calls[0].member, "currentActivity");
    EXPECT_EQ(calls[1].className, "com.kavrin.inputdialoglib.InputOverlayLauncher");
    EXPECT_EQ(calls[1].member, "ShowInputOverlay");
    EXPECT_TRUE(calls[1].onMainThread);

    const auto show = Overlay().Shows().at(0);
    EXPECT_EQ(show.positiveMethod, "ReceivePositiveMessage");
    EXPECT_EQ(show.negativeMethod, "ReceiveNegativeMessage");
    ASSERT_EQ(show.receiverObjectName.size(), 36u);
    for (const std::size_t hyphen : {8u, 13u, 18u, 23u}) EXPECT_EQ(show.receiverObjectName[hyphen], '-');
    // Disposed with the set-up: its object goes at the end of that frame.
    scene_.Step();
    EXPECT_EQ(platform::SceneObject::Find(show.receiverObjectName), nullptr);
}

TEST_F(LogRemoteTest, OnlyAnIpAddressLiteralIsAccepted) {
    LogRemote::SetDisable(false);
    const std::vector<std::string> refused = {
        "localhost",        "receiver.example",   "127.0.0.1:9000",  "127.0.0.1/other", "127.0.0.1:8009/x",
        "http://127.0.0.1", "127.0.0.1 ",         " 127.0.0.1",      "[::1]",           "127.0.0.1#x",
        "127.0.0.1?p=1",    "user@127.0.0.1",     "127.1",           "::1%lo",
    };
    for (const auto& text : refused) {
        Overlay().Enqueue(OverlayReply::Typed(text));
        EXPECT_FALSE(Setup()->result) << text;
        EXPECT_TRUE(log_->Contains("[RemoteDebug] Not an IP address: " + text)) << text;
    }
    RunIdle();
    EXPECT_EQ(receiver_.Count(), 0u);
    EXPECT_FALSE(log_->Contains("Server not response!"));
}

TEST_F(LogRemoteTest, EndpointAddressesKeepTheFixedPortAndPath) {
    const auto port = std::to_string(receiver_.Port());
    EXPECT_EQ(LogRemote::EndpointUrl("127.0.0.1"), "http://127.0.0.1:" + port + "/");
    EXPECT_EQ(LogRemote::EndpointUrl("192.168.1.20"), "http://192.168.1.20:" + port + "/");
    EXPECT_EQ(LogRemote::EndpointUrl("fe80::1"), "http://[fe80::1]:" + port + "/");
    EXPECT_EQ(LogRemote::EndpointUrl(""), std::nullopt);
    EXPECT_EQ(LogRemote::EndpointUrl("10.0.0.1:1"), std::nullopt);
    LogRemote::ResetStatic();
    EXPECT_EQ(LogRemote::EndpointUrl("192.168.1.20"), "http://192.168.1.20:8009/");
}

TEST_F(LogRemoteTest, TheTypedAddressIsPingedOrReportedAsNotAnswering) {
    LogRemote::SetDisable(false);
    Overlay().Enqueue(OverlayReply::Typed("127.0.0.1"));
    const auto outcome = Setup("hello");
    if (remotelogtest::IcmpAllowed()) {
        EXPECT_TRUE(outcome->result);
        EXPECT_TRUE(RunUntilSent(1));
        EXPECT_FALSE(log_->Contains("Server not response!"));
    } else {
        EXPECT_FALSE(outcome->result);
        EXPECT_TRUE(log_->Contains("[RemoteDebug] Server not response! " + receiver_.Url()));
        RunIdle();
        EXPECT_EQ(receiver_.Count(), 0u);
    }
}

TEST_F(LogRemoteTest, ADismissedOverlayIsANullAddress) {
    LogRemote::SetDisable(false);
    Overlay().Enqueue(OverlayReply::Dismissed());
    const auto outcome = Setup("hello");
    EXPECT_FALSE(outcome->result);
    EXPECT_FALSE(outcome->error);
    const auto entries = log_->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].text, "[RemoteDebug] Null input ip not allowed!");
    EXPECT_EQ(entries[0].type, platform::LogType::Warning);
    RunIdle();
    EXPECT_EQ(receiver_.Count(), 0u);
}

TEST_F(LogRemoteTest, AReceiverAnsweringAnEmptyBodyGetsExactlyOneLine) {
    REQUIRE_ICMP();
    receiver_.SetAnswer(RemoteLogReceiver::Answer::EmptyBody);
    Connect();
    LogRemote::Info("one");
    ASSERT_TRUE(RunUntilSent(1));
    Overlay().Enqueue(OverlayReply::Dismissed());
    LogRemote::Info("two");
    ASSERT_TRUE(RunUntil([&] { return log_->Contains("Null input ip not allowed!"); }));
    RunIdle();
    const auto bodies = receiver_.Bodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_TRUE(IsStampedLine(bodies[0], "one"));
    EXPECT_EQ(Shows(), 2u);
}

TEST_F(LogRemoteTest, AFailedPostIsLoggedAndDropsTheEndpoint) {
    REQUIRE_ICMP();
    receiver_.SetAnswer(RemoteLogReceiver::Answer::ServerError);
    Connect("hello");  // the hello's reply does not matter
    ASSERT_TRUE(RunUntilSent(1));
    const auto error = "[RemoteDebug] Error to " + receiver_.Url() +
                       " with message: Response status code does not indicate success: 500 (Internal Server Error).";
    EXPECT_EQ(log_->CountContaining(error), 1u);
    LogRemote::Info("lost");
    ASSERT_TRUE(RunUntilSent(2));
    EXPECT_EQ(log_->CountContaining(error), 2u);
    Overlay().Enqueue(OverlayReply::Dismissed());
    LogRemote::Info("prompts again");
    ASSERT_TRUE(RunUntil([&] { return log_->Contains("Null input ip not allowed!"); }));
    EXPECT_EQ(Shows(), 2u);
    for (const auto& entry : log_->Entries()) {
        if (entry.text.starts_with("[RemoteDebug] Error to")) {
            EXPECT_EQ(entry.type, platform::LogType::Log);
        }
    }
}

TEST_F(LogRemoteTest, TwoFailedPromptsSilenceTheSinkUntilTheCountIsReset) {
    LogRemote::SetDisable(false);
    Overlay().SetDefaultReply(OverlayReply::Dismissed());
    EXPECT_FALSE(Setup()->result);  // an explicit set-up counts as well
    LogRemote::Info("second prompt");
    ASSERT_TRUE(RunUntil([&] { return log_->CountContaining("Null input ip not allowed!") == 2; }));
    LogRemote::Info("silent");
    LogRemote::Info("silent too");
    RunIdle();
    EXPECT_EQ(Shows(), 2u);

    LogRemote::ResetAttemptCount();
    LogRemote::Info("prompts again");
    ASSERT_TRUE(RunUntil([&] { return log_->CountContaining("Null input ip not allowed!") == 3; }));
    EXPECT_EQ(Shows(), 3u);
    EXPECT_EQ(receiver_.Count(), 0u);
}

TEST_F(LogRemoteTest, AnOverlayFailureFailsTheSetUpAndStillRemovesTheReceiver) {
    LogRemote::SetDisable(false);
    Overlay().Enqueue(OverlayReply::Failing("java.lang.IllegalStateException: no activity"));
    const auto outcome = Setup();
    ASSERT_TRUE(outcome->error);
    EXPECT_THROW(std::rethrow_exception(outcome->error), platform::AndroidJavaException);
    scene_.Step();
    EXPECT_EQ(platform::SceneObject::Find(Overlay().Shows().at(0).receiverObjectName), nullptr);
}

TEST_F(LogRemoteTest, LinesFromTheTimerThreadArriveAndPromptOnTheMainThread) {
    REQUIRE_ICMP();
    LogRemote::SetDisable(false);
    Overlay().Enqueue(OverlayReply::Typed("127.0.0.1"));
    platform::SystemTimer timer(20);
    timer.SetAutoReset(false);
    timer.Elapsed().Add([] { LogRemote::Info("from the timer"); });
    timer.Start();
    ASSERT_TRUE(RunUntilSent(1));
    EXPECT_TRUE(IsStampedLine(receiver_.Bodies().at(0), "from the timer"));
    const auto calls = platform::AndroidJavaBridge::Instance().Calls();
    ASSERT_FALSE(calls.empty());
    for (const auto& call : calls) EXPECT_TRUE(call.onMainThread);

    platform::SystemTimer again(20);
    again.SetAutoReset(false);
    again.Elapsed().Add([] { LogRemote::Info("with the endpoint set"); });
    again.Start();
    ASSERT_TRUE(RunUntilSent(2));
    EXPECT_TRUE(IsStampedLine(receiver_.Bodies().at(1), "with the endpoint set"));
    EXPECT_EQ(Shows(), 1u);
}

TEST_F(LogRemoteTest, InstancesForwardEveryLoggerCallToInfo) {
    REQUIRE_ICMP();
    Connect();
    framework::LogRemote logger;
    EXPECT_TRUE(logger.LogEnabled());
    EXPECT_TRUE(logger.IsLogTypeAllowed(platform::LogType::Exception));
    logger.SetLogEnabled(false);  // stored only
    logger.SetFilterLogType(platform::LogType::Warning);
    EXPECT_EQ(logger.FilterLogType(), platform::LogType::Warning);

    logger.Log(platform::LogType::Warning, "typed");
    logger.Log(platform::LogType::Error, "Tag", "typed with tag");
    logger.Log("plain");
    logger.Log("Tag", "tagged");
    logger.LogWarning("Tag", "warning");
    logger.LogError("Tag", "error");
    logger.LogFormat(platform::LogType::Log, "format {0}", 42);
    const platform::SceneObject* context = nullptr;
    logger.LogFormat(platform::LogType::Log, context, "format with context {0}", 7);
    logger.LogException(std::runtime_error("exception message"));
    ASSERT_TRUE(RunUntilSent(9));

    std::vector<std::string> messages;
    for (const auto& body : receiver_.Bodies()) messages.push_back(body.substr(15));
    std::sort(messages.begin(), messages.end());
    const std::vector<std::string> expected = {"error",   "exception message", "format with context {0}",
                                               "format {0}", "plain",          "tagged",
                                               "typed",   "typed with tag",    "warning"};
    EXPECT_EQ(messages, expected);
}

TEST(LogRemoteFormatTest, LinesCarryTheLocalTimeToTheMillisecond) {
    EXPECT_EQ(LogRemote::FormatLine(LocalTime(14, 3, 7, 45), "message"), "[14:03:07.045] message");
    EXPECT_EQ(LogRemote::FormatLine(LocalTime(0, 0, 0, 0), ""), "[00:00:00.000] ");
    EXPECT_EQ(LogRemote::FormatLine(LocalTime(23, 59, 59, 999), "late"), "[23:59:59.999] late");
}

}  // namespace
