#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
    for (const auto& [ease, name] : EnumNames<Ease>::entries) {
        EXPECT_FLOAT_EQ(EvaluateEase(ease, 0.0f), 0.0f) << name;
        EXPECT_FLOAT_EQ(EvaluateEase(ease, 1.0f), 1.0f) << name;
        EXPECT_FLOAT_EQ(EvaluateEase(ease, -0.5f), 0.0f) << name;
        EXPECT_FLOAT_EQ(EvaluateEase(ease, 1.5f), 1.0f) << name;
    }
}

TEST(EaseTest, CurvesTakeTheirKnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710677f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, 0.14644662f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << ToString(c.ease) << " at " << c.t;
}

TEST(EaseTest, NamesParseAsSettingsWriteThem) {
    EXPECT_EQ(Parse<Ease>("InOutSine"), Ease::InOutSine);
    EXPECT_EQ(Parse<Ease>("OutBack"), Ease::OutBack);
    EXPECT_EQ(ToString(Ease::InOutCubic), "InOutCubic");
    EXPECT_FALSE(Parse<Ease>("Unset").has_value());
}
