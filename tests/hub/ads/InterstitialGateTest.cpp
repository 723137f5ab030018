#include "hub/ads/InterstitialGate.h"

#include <gtest/gtest.h>

#include "hub/analytics/PlayInstallReferrerManager.h"
#include "platform/engine/FrameDriver.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/android/AndroidJavaBridge.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using hub::InterstitialGate;
using hub::PlayInstallReferrerManager;

class InterstitialGateTest : public ::testing::Test {
protected:
    InterstitialGateTest() { platform::AndroidJavaBridge::Instance().Reset(); }
    ~InterstitialGateTest() override {
        if (auto* manager = PlayInstallReferrerManager::Instance())
            platform::SceneObject::DestroyImmediate(manager->Object());
        platform::AndroidJavaBridge::Instance().Reset();
    }

    platform::FrameDriver driver_;
    testsupport::ScopedLogCapture log_;
};

TEST_F(InterstitialGateTest, WithoutAReferrerManagerNothingIsPaidTraffic) {
    const InterstitialGate gate = InterstitialGate::FromInstallAttribution();
    EXPECT_FALSE(gate.hasPaidReferrer());
    EXPECT_EQ(gate.referrerUrl(), std::nullopt);
}

TEST_F(InterstitialGateTest, AGateMadeBeforeTheManagerReadsItOnceItExists) {
    const InterstitialGate gate = InterstitialGate::FromInstallAttribution();
    auto& object = platform::SceneObject::Create(std::string(PlayInstallReferrerManager::ObjectName));
    auto& manager = object.AddComponent<PlayInstallReferrerManager>();
    EXPECT_FALSE(gate.hasPaidReferrer());
    EXPECT_EQ(gate.referrerUrl(), "organic");

    manager.SetReferrerUrl("utm_source=ads&utm_medium=cpc");
    EXPECT_TRUE(gate.hasPaidReferrer());
    EXPECT_EQ(gate.referrerUrl(), "utm_source=ads&utm_medium=cpc");

    platform::SceneObject::DestroyImmediate(object);
    EXPECT_FALSE(gate.hasPaidReferrer());
}

}  // namespace
