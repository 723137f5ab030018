/*
 * Exercises the simulated Java bridge in both directions: calls into named Java classes, and
 * messages that come back to scene objects by name. A call fails at once with an
 * AndroidJavaException, while a message waits for a later frame and leaves only a log line when
 * nobody takes it. Recorder is the receiving end and notes what it accepted and on which thread.
 * The overlay tests join both directions: Show makes the call, and an OverlayReply decides which
 * message returns and when. The bridge is one shared instance, so the fixture resets it around
 * each test.
 */
#include "platform/sdk/android/AndroidJavaBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/android/AndroidJavaClass.h"
#include "platform/sdk/android/IMessageReceiver.h"
#include "platform/sdk/android/SimulatedEnginePlayer.h"
#include "platform/sdk/android/SimulatedInputOverlay.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

using namespace platform;

namespace {

struct Received {
    std::string method;
    std::string message;
    bool onMainThread;
};

class Recorder final : public Component, public IMessageReceiver {
public:
    bool ReceiveMessage(std::string_view methodName, const std::string& message) override {
        // Refusing other names matters: the false result is what leads to the "has no receiver"
        // log line for OnOther.
        if (methodName != "OnText" && methodName != "OnCancel") return false;
        // The thread is sampled at delivery, so a message sent from a worker thread still counts
        // as main thread if the bridge hands it over there.
        received.push_back({std::string(methodName), message, Engine::Instance().IsMainThread()});
        return true;
    }
    std::vector<Received> received;
};

class AndroidJavaBridgeTest : public ::testing::Test {
protected:
    // The scene and the log capture are members, so they exist before this body runs and outlive
    // the destructor's body; both resets happen with them in place.
    AndroidJavaBridgeTest() { AndroidJavaBridge::Instance().Reset(); }
    ~AndroidJavaBridgeTest() override { AndroidJavaBridge::Instance().Reset(); }

    // The scene object owns the component; the reference is good only until that object is
    // destroyed.
    Recorder& MakeReceiver(const std::string& name) { return SceneObject::Create(name).AddComponent<Recorder>(); }

    static void Show(const std::string& receiver) {
        // The arguments go in a fixed order: the object to answer, the method for a typed text,
        // the method for a cancel.
        AndroidJavaClass(std::string(SimulatedInputOverlay::ClassName))
            .CallStatic(std::string(SimulatedInputOverlay::ShowMethod), receiver, "OnText", "OnCancel");
    }

    testsupport::SceneScope scene_;
    testsupport::ScopedLogCapture log_;
};

TEST_F(AndroidJavaBridgeTest, StaticMembersAreAnsweredAndEveryCallIsRecorded) {
    const AndroidJavaClass player{std::string(EnginePlayerClassName)};
    const auto activity = player.GetStatic<AndroidJavaObject>(std::string(CurrentActivityField));
    EXPECT_EQ(activity.ClassName(), "android.app.Activity");
    EXPECT_EQ(activity, player.GetStatic<AndroidJavaObject>(std::string(CurrentActivityField)));

    try {
        // The class is known but has no such static method, so the error names both the method and
        // the class.
        player.CallStatic("finish", 1);
        FAIL() << "no exception";
    } catch (const AndroidJavaException& error) {
        EXPECT_EQ(error.Message(),
                  "java.lang.NoSuchMethodError: no static method with name='finish' in class "
                  "com.engine.player.EnginePlayer");
    }
    // The field holds an object, so reading it as a string is a Java error as well.
    EXPECT_THROW(player.GetStatic<std::string>(std::string(CurrentActivityField)), AndroidJavaException);

    const auto calls = AndroidJavaBridge::Instance().Calls();
    // Two reads of the activity, the failed finish and the failed string read make four: a call is
    // recorded even when it throws, and creating the class object adds no entry.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, JavaMemberKind::GetStatic);
    EXPECT_EQ(calls[0].className, "com.engine.player.EnginePlayer");
    EXPECT_EQ(calls[0].member, "currentActivity");
    EXPECT_TRUE(calls[0].onMainThread);
    EXPECT_EQ(calls[2].kind, JavaMemberKind::CallStatic);
    EXPECT_EQ(calls[2].arguments, std::vector<JavaValue>{JavaValue(std::int32_t{1})});
}

TEST_F(AndroidJavaBridgeTest, UnknownClassesAreJavaErrors) {
    try {
        AndroidJavaClass unknown("com.example.Missing");
        FAIL() << "no exception";
    } catch (const AndroidJavaException& error) {
        EXPECT_EQ(error.Message(), "java.lang.ClassNotFoundException: com.example.Missing");
    }
}

TEST_F(AndroidJavaBridgeTest, MessagesReachTheNamedObjectOnTheMainThreadInALaterFrame) {
    auto& recorder = MakeReceiver("Receiver");
    // Joining at once fixes the order: the thread's message is queued before the one sent below,
    // so it must be received first.
    std::thread([] { AndroidJavaBridge::SendMessage("Receiver", "OnText", "from a thread"); }).join();
    AndroidJavaBridge::SendMessage("Receiver", "OnCancel", "cancel");
    // Even the message sent from the main thread is not delivered inside SendMessage.
    EXPECT_TRUE(recorder.received.empty());
    scene_.Step();
    ASSERT_EQ(recorder.received.size(), 2u);
    EXPECT_EQ(recorder.received[0].method, "OnText");
    EXPECT_EQ(recorder.received[0].message, "from a thread");
    EXPECT_TRUE(recorder.received[0].onMainThread);
    EXPECT_EQ(recorder.received[1].method, "OnCancel");

    // One message has no object and the other has an object that refuses it. Each gets its own log
    // line, and neither reaches the recorder's list.
    AndroidJavaBridge::SendMessage("Nobody", "OnText", "x");
    AndroidJavaBridge::SendMessage("Receiver", "OnOther", "x");
    scene_.Step();
    EXPECT_TRUE(log_->Contains("SendMessage: object Nobody not found!"));
    EXPECT_TRUE(log_->Contains("SendMessage OnOther has no receiver!"));
    EXPECT_EQ(recorder.received.size(), 2u);
}

TEST_F(AndroidJavaBridgeTest, OverlayAnswersAsEachShowingIsConfigured) {
    struct Case {
        OverlayReply reply;
        int framesBefore;  // frames after which the answer has not arrived yet
        std::vector<std::pair<std::string, std::string>> expected;
    };
    // Each row is checked twice: nothing after framesBefore frames, the expected messages after 40
    // more. The one-second row is silent at 50 frames and answered by 90, so it holds only while a
    // frame lasts roughly between 1/90 and 1/50 of a second.
    const std::vector<Case> cases = {
        {OverlayReply::Typed("10.0.0.7"), 0, {{"OnText", "10.0.0.7"}}},
        {OverlayReply::Dismissed(), 0, {{"OnCancel", "cancel"}}},
        {OverlayReply::Typed("late").AfterFrames(3), 3, {{"OnText", "late"}}},
        {OverlayReply::Typed("slow").AfterSeconds(1.0), 50, {{"OnText", "slow"}}},
        {OverlayReply::Never(), 200, {}},
    };
    for (const auto& testCase : cases) {
        auto& recorder = MakeReceiver("Overlay");
        // The reply is queued before Show, because each showing takes the next queued reply.
        SimulatedInputOverlay::Current()->Enqueue(testCase.reply);
        Show("Overlay");
        scene_.Step(testCase.framesBefore);
        EXPECT_TRUE(recorder.received.empty()) << testCase.reply.text;
        scene_.Step(40);
        std::vector<std::pair<std::string, std::string>> got;
        for (const auto& r : recorder.received) got.emplace_back(r.method, r.message);
        EXPECT_EQ(got, testCase.expected) << testCase.reply.text;
        // The next round creates another object called "Overlay". Destroying this one immediately
        // leaves a single object for the name to find.
        SceneObject::DestroyImmediate(recorder.Object());
    }
    const auto shows = SimulatedInputOverlay::Current()->Shows();
    // Every showing is kept, including the one that was never answered.
    ASSERT_EQ(shows.size(), cases.size());
    EXPECT_EQ(shows[0].receiverObjectName, "Overlay");
    EXPECT_EQ(shows[0].positiveMethod, "OnText");
    EXPECT_EQ(shows[0].negativeMethod, "OnCancel");
}

TEST_F(AndroidJavaBridgeTest, OverlayFailuresAndTheDefaultReply) {
    auto& recorder = MakeReceiver("Overlay");
    // A failing reply is thrown out of the Show call itself and sends no message, so the recorder
    // ends up with two messages, not three.
    SimulatedInputOverlay::Current()->Enqueue(OverlayReply::Failing("java.lang.IllegalStateException: no window"));
    try {
        Show("Overlay");
        FAIL() << "no exception";
    } catch (const AndroidJavaException& error) {
        EXPECT_EQ(error.Message(), "java.lang.IllegalStateException: no window");
    }
    // The queue is empty by now, so both showings fall back to the default reply; it is not used
    // up by the first.
    SimulatedInputOverlay::Current()->SetDefaultReply(OverlayReply::Typed("default"));
    Show("Overlay");
    Show("Overlay");
    scene_.Step();
    ASSERT_EQ(recorder.received.size(), 2u);
    EXPECT_EQ(recorder.received[1].message, "default");

    // One argument in place of the three that Show passes is answered with an exception, not
    // ignored.
    EXPECT_THROW(AndroidJavaClass(std::string(SimulatedInputOverlay::ClassName)).CallStatic("ShowInputOverlay", "x"),
                 AndroidJavaException);
}

}  // namespace
