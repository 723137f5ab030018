#include "framework/remotelog/OverlayIpConformer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/remotelog/ExternMessageReceiver.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/android/AndroidJavaBridge.h"
#include "platform/sdk/android/SimulatedInputOverlay.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

using framework::ExternMessageReceiver;
using framework::OverlayIpConformer;
using platform::OverlayReply;

namespace {

struct TextOutcome {
    std::optional<std::string> text;
    bool canceled = false;
};

std::shared_ptr<TextOutcome> Observe(platform::Task<std::string> task) {
    auto outcome = std::make_shared<TextOutcome>();
    task.ContinueWith([outcome](platform::Task<std::string> finished) {
        if (finished.IsCanceled())
            outcome->canceled = true;
        else
            outcome->text = finished.Result();
    });
    return outcome;
}

class OverlayIpConformerTest : public ::testing::Test {
protected:
    OverlayIpConformerTest() { platform::AndroidJavaBridge::Instance().Reset(); }
    ~OverlayIpConformerTest() override { platform::AndroidJavaBridge::Instance().Reset(); }

    static platform::SimulatedInputOverlay& Overlay() { return *platform::SimulatedInputOverlay::Current(); }

    testsupport::SceneScope scene_;
    testsupport::ScopedLogCapture log_;
};

TEST_F(OverlayIpConformerTest, TheTypedTextOrTheEmptyTextForADismissal) {
    const std::vector<std::pair<OverlayReply, std::string>> cases = {
        {OverlayReply::Typed("192.168.0.12"), "192.168.0.12"},
        {OverlayReply::Typed(""), ""},
        {OverlayReply::Typed("cancel"), ""},
        {OverlayReply::Dismissed(), ""},
    };
    for (const auto& [reply, expected] : cases) {
        OverlayIpConformer conformer;
        Overlay().Enqueue(reply);
        const auto outcome = Observe(conformer.GetInputText());
        EXPECT_FALSE(outcome->text);
        scene_.Step(2);
        EXPECT_EQ(outcome->text, expected) << reply.text;
    }
}

TEST_F(OverlayIpConformerTest, ItsReceiverObjectIsKeptAcrossScenesUntilDisposed) {
    std::string name;
    {
        OverlayIpConformer conformer;
        name = conformer.ReceiverObjectName();
        auto* object = platform::SceneObject::Find(name);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetScene(), &platform::SceneManager::KeptScene());
        EXPECT_NE(object->GetComponent<ExternMessageReceiver>(), nullptr);
        EXPECT_NE(OverlayIpConformer().ReceiverObjectName(), name);
        conformer.Dispose();
        conformer.Dispose();
        scene_.Step();
        EXPECT_EQ(platform::SceneObject::Find(name), nullptr);
    }
    // An answer for a receiver that is gone finds nobody.
    platform::AndroidJavaBridge::SendMessage(name, "ReceivePositiveMessage", "late");
    scene_.Step();
    EXPECT_TRUE(log_->Contains("SendMessage: object " + name + " not found!"));
}

TEST_F(OverlayIpConformerTest, TheTokenCancelsOnlyUntilTheOverlayIsShown) {
    {
        OverlayIpConformer conformer;
        platform::CancellationTokenSource source;
        source.Cancel();
        Overlay().Enqueue(OverlayReply::Typed("ignored"));
        const auto outcome = Observe(conformer.GetInputText(source.Token()));
        scene_.Step(2);
        EXPECT_TRUE(outcome->canceled);
        EXPECT_EQ(Overlay().Shows().size(), 1u);
    }
    {
        OverlayIpConformer conformer;
        platform::CancellationTokenSource source;
        Overlay().Enqueue(OverlayReply::Typed("10.1.1.1").AfterFrames(2));
        const auto outcome = Observe(conformer.GetInputText(source.Token()));
        source.Cancel();
        scene_.Step(4);
        EXPECT_FALSE(outcome->canceled);
        EXPECT_EQ(outcome->text, "10.1.1.1");
    }
}

TEST(ExternMessageReceiverTest, BothMethodsRaiseTheMessageUnchanged) {
    testsupport::SceneScope scene;
    auto& receiver = platform::SceneObject::Create("Receiver").AddComponent<ExternMessageReceiver>();
    std::vector<std::string> received;
    receiver.OnMessageReceived().Add([&](std::string message) { received.push_back(std::move(message)); });
    receiver.ReceivePositiveMessage("10.0.0.2");
    receiver.ReceiveNegativeMessage("cancel");
    EXPECT_TRUE(receiver.ReceiveMessage("ReceivePositiveMessage", "by name"));
    EXPECT_FALSE(receiver.ReceiveMessage("ReceiveOther", "x"));
    EXPECT_EQ(received, (std::vector<std::string>{"10.0.0.2", "cancel", "by name"}));
}

}  // namespace
