#include <gtest/gtest.h>

#include <memory>

#include "framework/input/HorizontalDetector.h"
#include "framework/input/InputEventHandler.h"
#include "framework/input/StandaloneHorizontalAxisDetector.h"
#include "framework/input/StandaloneVerticalAxisDetector.h"
#include "framework/input/VerticalDetector.h"
#include "platform/core/Exception.h"
#include "platform/engine/Input.h"
#include "platform/ui/PointerDriver.h"
#include "tests/framework/input/InputFixture.h"

using framework::HorizontalDetector;
using framework::InputEventHandler;
using framework::VerticalDetector;
using platform::PointerEventData;
using platform::Vector2;

namespace axisdetectortest {

// The drag area the detectors measure against: 400 x 400 pixels.
Vector2 Limit() { return {400, 400}; }

class AxisDetectorTest : public ::testing::Test, public inputfixture::InputFixture {
protected:
    AxisDetectorTest() : system_(AddUiPanel()), pointer_(&scene_.Frames(), &system_) {}

    InputEventHandler& MakePad(const char* name, const platform::Rect& rect) {
        auto& object = uitestkit::Box(name, *canvas_, rect);
        object.AddComponent<platform::Image>();
        return object.AddComponent<InputEventHandler>();
    }

    platform::EventSystem& system_;
    platform::PointerDriver pointer_;
    platform::Canvas* canvas_ = &uitestkit::MakeCanvas("PadCanvas");
};

TEST_F(AxisDetectorTest, AHorizontalDragCoversTheAxisInHalfTheWidth) {
    InputEventHandler& pad = MakePad("Pad", {0, 0, 1000, 1000});
    HorizontalDetector detector(pad, Limit);
    EXPECT_FALSE(detector.HasAxisInput());
    EXPECT_EQ(detector.AxisNormalized(), 0.0f);

    pointer_.Down({300, 500});
    EXPECT_FALSE(detector.HasAxisInput());
    EXPECT_EQ(detector.AxisNormalized(), 0.0f);
    pointer_.MoveTo({400, 520});  // a quarter of the width to the right
    EXPECT_TRUE(detector.HasAxisInput());
    EXPECT_EQ(detector.AxisNormalized(), 0.5f);
    pointer_.MoveTo({100, 500});
    EXPECT_EQ(detector.AxisNormalized(), -1.0f);
    pointer_.MoveTo({900, 500});
    EXPECT_EQ(detector.AxisNormalized(), 1.0f);
    EXPECT_THROW(detector.Axis(), platform::NotImplementedException);

    pointer_.Up();
    EXPECT_EQ(detector.AxisNormalized(), 0.0f);
    EXPECT_FALSE(detector.HasAxisInput());
}

TEST_F(AxisDetectorTest, AVerticalDragMovesBothAxesAndSelectsItsPadWhileItLasts) {
    InputEventHandler& pad = MakePad("Pad", {0, 0, 1000, 1000});
    VerticalDetector detector(pad, Limit);
    EXPECT_EQ(detector.Limit(), 200.0f);

    struct Reading {
        float y;
        float axis;
        float normalized;
    };
    pointer_.Down({500, 400});
    EXPECT_EQ(system_.CurrentSelectedObject(), &pad.Object());
    EXPECT_EQ(detector.Axis(), -1.0f) << "the vertical axis rests at -1";
    EXPECT_EQ(detector.AxisNormalized(), 0.0f);
    const Reading readings[] = {
        {500, 0.0f, 0.5f},                         // up a quarter of the height
        {600, 1.0f, 1.0f},                         // up half of it
        {700, 1.0f, 1.0f},   {300, -1.0f, -0.5f},  // down a quarter
        {100, -1.0f, -1.0f},
    };
    for (const Reading& r : readings) {
        pointer_.MoveTo({500, r.y});
        EXPECT_EQ(detector.Axis(), r.axis) << "at y " << r.y;
        EXPECT_EQ(detector.AxisNormalized(), r.normalized) << "at y " << r.y;
        EXPECT_TRUE(detector.HasAxisInput());
    }

    pointer_.Up();
    EXPECT_EQ(system_.CurrentSelectedObject(), nullptr);
    EXPECT_FALSE(detector.HasAxisInput());
    EXPECT_EQ(detector.AxisNormalized(), 0.0f);
    EXPECT_EQ(detector.Axis(), -1.0f);
}

TEST_F(AxisDetectorTest, TheLimitIsReadAtEachRead) {
    InputEventHandler& pad = MakePad("Pad", {0, 0, 1000, 1000});
    Vector2 area{400, 400};
    HorizontalDetector detector(pad, [&area] { return area; });
    pointer_.Down({300, 500});
    pointer_.MoveTo({400, 500});
    EXPECT_EQ(detector.AxisNormalized(), 0.5f);
    area = {200, 400};
    EXPECT_EQ(detector.AxisNormalized(), 1.0f);
}

TEST_F(AxisDetectorTest, AGestureCanBeHandedToAnotherElement) {
    InputEventHandler& left = MakePad("Left", {0, 0, 500, 1000});
    InputEventHandler& right = MakePad("Right", {500, 0, 500, 1000});
    HorizontalDetector leftAxis(left, Limit);
    HorizontalDetector rightAxis(right, Limit);
    int rightUps = 0;
    right.PointerUp.Add([&rightUps](PointerEventData&) { ++rightUps; });
    bool handed = false;
    left.PointerDrag.Add([&](PointerEventData& data) {
        if (handed) return;
        handed = left.TryTakeOverControl(right);
        rightAxis.Intercept(data);
    });

    pointer_.Down({100, 500});
    pointer_.MoveTo({150, 500});
    ASSERT_TRUE(handed);
    pointer_.MoveTo({250, 500});
    EXPECT_EQ(rightAxis.AxisNormalized(), 0.5f) << "the rest of the drag goes to the new element";
    EXPECT_EQ(leftAxis.AxisNormalized(), 0.25f) << "the first element heard no more";

    pointer_.Up();
    EXPECT_EQ(rightUps, 1);
    EXPECT_FALSE(rightAxis.HasAxisInput());
    EXPECT_TRUE(leftAxis.HasAxisInput()) << "the release went to the new element only";

    EXPECT_FALSE(right.TryTakeOverControl(left))
        << "after the release there is nothing to hand over";
    EXPECT_FALSE(left.TryTakeOverControl(right)) << "the gesture has ended";
    EXPECT_FALSE(right.TryTakeOverControl(left, nullptr));
}

TEST_F(AxisDetectorTest, ADisposedDetectorNoLongerFollowsItsPad) {
    InputEventHandler& pad = MakePad("Pad", {0, 0, 1000, 1000});
    { VerticalDetector scoped(pad, Limit); }
    HorizontalDetector detector(pad, Limit);
    EXPECT_EQ(pad.PointerDown.Count(), 1u) << "the destroyed detector let go of its handlers";
    detector.Dispose();
    EXPECT_EQ(pad.PointerDown.Count(), 0u);
    pointer_.Down({300, 500});
    pointer_.MoveTo({400, 500});
    EXPECT_FALSE(detector.HasAxisInput());
    EXPECT_THROW(HorizontalDetector(pad, nullptr), platform::ArgumentNullException);
}

TEST(StandaloneAxisDetectorTest, TheyReadTheEnginesVirtualAxes) {
    platform::Input::Reset();
    framework::StandaloneHorizontalAxisDetector horizontal;
    framework::StandaloneVerticalAxisDetector vertical;
    EXPECT_FALSE(horizontal.HasAxisInput());
    EXPECT_FALSE(vertical.HasAxisInput());
    platform::Input::SetAxis("Horizontal", -0.5f);
    platform::Input::SetAxis("Vertical", 1.0f);
    EXPECT_EQ(horizontal.AxisNormalized(), -0.5f);
    EXPECT_TRUE(horizontal.HasAxisInput());
    EXPECT_EQ(vertical.AxisNormalized(), 1.0f);
    EXPECT_TRUE(vertical.HasAxisInput());
    EXPECT_THROW(horizontal.Axis(), platform::NotImplementedException);
    EXPECT_THROW(vertical.Axis(), platform::NotImplementedException);
    platform::Input::Reset();
}

}  // namespace axisdetectortest
