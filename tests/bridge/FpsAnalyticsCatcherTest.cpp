#include "bridge/FpsAnalyticsCatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/QuorvaneSDK.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "tests/bridge/FakeHubTransport.h"
#include "tests/support/SceneScope.h"

namespace {

using Quorvane::MessageFields;
using Quorvane::QuorvaneSDK;

// Frames are driven one by one with the duration each should last.
class FpsAnalyticsCatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        QuorvaneSDK::ResetStatic();
        QuorvaneSDK::CreateOnLoad();
        dynamic_cast<QuorvaneSDK&>(*QuorvaneSDK::Instance()).SetTransport(transport);
        scope.Step();  // the first frame of a run lasts nothing
        QuorvaneSDK::CreateFpsCatcher();
    }

    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            scope.Frames().Clock().Advance(seconds);
            scope.Step();
        }
    }

    std::vector<std::string> Samples() const {
        std::vector<std::string> values;
        for (const auto& sent : transport->sent) {
            EXPECT_EQ(sent.path, "message");
            EXPECT_EQ(*sent.fields.Find("command"), "Analytics");
            values.push_back(*sent.fields.Find("values"));
        }
        return values;
    }

    testsupport::SceneScope scope{0.0};
    std::shared_ptr<bridgetest::FakeHubTransport> transport =
        std::make_shared<bridgetest::FakeHubTransport>();
};

TEST_F(FpsAnalyticsCatcherTest, TheStartUpMakesAKeptSamplerObject) {
    platform::SceneObject* object = platform::SceneObject::Find("QuorvaneSDKFpsCatcher");
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->GetComponent<Quorvane::FpsAnalyticsCatcher>(), nullptr);
    EXPECT_EQ(object->GetScene(), &platform::SceneManager::KeptScene());
}

TEST_F(FpsAnalyticsCatcherTest, SendsOneSamplePerFiveSecondsOfFrames) {
    // 300 frames in just over 5 s: 30 of 0.033 s or more, 6 of them 0.05 s or more.
    Frames(270, 3.67 / 270);
    Frames(24, 0.04);
    Frames(5, 0.06);
    EXPECT_TRUE(transport->sent.empty());
    Frames(1, 0.08);
    EXPECT_EQ(Samples(), std::vector<std::string>{R"({"Type":0,"AvgFps":60,"Fps20":0.02,"Fps30":0.1})"});

    // The counters and the period start again: 100 slow frames in 5 s.
    Frames(99, 0.05);
    EXPECT_EQ(transport->sent.size(), 1u);
    Frames(1, 0.06);
    EXPECT_EQ(Samples().back(), R"({"Type":0,"AvgFps":20,"Fps20":1,"Fps30":1})");
}

TEST_F(FpsAnalyticsCatcherTest, SamplesGameTimeSoAPausedGameSendsNothing) {
    platform::Time::SetTimeScale(0.0f);
    Frames(600, 1.0 / 60);
    EXPECT_TRUE(transport->sent.empty());
}

}  // namespace
