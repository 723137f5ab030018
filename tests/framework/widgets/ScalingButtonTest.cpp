#include "framework/widgets/ScalingButton.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerDriver.h"
#include "tests/support/SceneScope.h"

namespace {

using framework::ScalingButton;
using platform::SceneObject;

constexpr double Frame = 0.01;

class ScalingButtonTest : public ::testing::Test {
protected:
    ScalingButtonTest() : scope(Frame) {
        auto& canvas = SceneObject::CreateUI("Canvas").AddComponent<platform::Canvas>();
        auto& object = SceneObject::CreateUI("Play", &canvas.GetTransform());
        object.AddComponent<platform::Image>();
        button = &object.AddComponent<ScalingButton>();
        transform = &object.GetTransform();
        scope.Step();
    }

    float Scale() const { return transform->LocalScale().x; }
    void Wait(double seconds) { scope.Step(static_cast<int>(seconds / Frame + 0.5)); }
    void Press() { pointer.Down(platform::PointerDriver::CenterOf(button->Object())); }

    testsupport::SceneScope scope;
    ScalingButton* button = nullptr;
    platform::Transform* transform = nullptr;
    platform::PointerDriver pointer;
};

TEST_F(ScalingButtonTest, APressShrinksAndAReleaseOvershootsThenSettles) {
    Press();
    Wait(0.04);
    EXPECT_NEAR(Scale(), 0.96f, 1e-4);
    pointer.Up();
    Wait(0.08);
    EXPECT_NEAR(Scale(), 1.04f, 1e-4);
    Wait(0.03);
    EXPECT_LT(Scale(), 1.04f);
    Wait(0.03);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4);
    EXPECT_EQ(button->GetTransform().LocalScale(), platform::Vector3(Scale(), Scale(), Scale()));
    EXPECT_EQ(platform::Tweens::TotalActiveTweens(), 0);
}

TEST_F(ScalingButtonTest, AnEarlyReleaseStartsFromTheHalfShrunkScale) {
    Press();
    Wait(0.02);
    EXPECT_NEAR(Scale(), 0.98f, 1e-3);
    pointer.Up();
    float lowest = Scale();
    for (int i = 0; i < 8; ++i) {
        scope.Step();
        lowest = std::min(lowest, Scale());
    }
    EXPECT_GT(lowest, 0.979f);
    EXPECT_NEAR(Scale(), 1.04f, 1e-4);
}

TEST_F(ScalingButtonTest, AReleaseAwayFromTheButtonStillPlays) {
    Press();
    Wait(0.04);
    pointer.MoveTo({-500, -500});
    pointer.Up();
    Wait(0.08);
    EXPECT_NEAR(Scale(), 1.04f, 1e-4);
}

TEST_F(ScalingButtonTest, ResavingRebasesTheScalesOnTheNextPressOnly) {
    button->GetTransform().SetLocalScale({2, 2, 2});
    button->SetResaveOnDown(true);
    Press();
    EXPECT_FLOAT_EQ(button->normalScale, 2.0f);
    EXPECT_FLOAT_EQ(button->downScale, 1.96f);
    EXPECT_FLOAT_EQ(button->upScale, 2.04f);
    EXPECT_FALSE(button->ResaveOnDown());
    Wait(0.04);
    EXPECT_NEAR(Scale(), 1.96f, 1e-4);
    pointer.Up();
    Wait(0.14);
    EXPECT_NEAR(Scale(), 2.0f, 1e-4);

    button->GetTransform().SetLocalScale({3, 3, 3});
    Press();
    EXPECT_FLOAT_EQ(button->normalScale, 2.0f);
    Wait(0.04);
    EXPECT_NEAR(Scale(), 1.96f, 1e-4);
}

TEST_F(ScalingButtonTest, DestroyingTheComponentStopsItsAnimation) {
    Press();
    Wait(0.04);
    pointer.Up();
    Wait(0.04);
    const float frozen = Scale();
    SceneObject::DestroyImmediate(*button);
    Wait(0.2);
    EXPECT_EQ(Scale(), frozen);
    EXPECT_EQ(platform::Tweens::TotalActiveTweens(), 0);
}

}  // namespace
