#include "platform/engine/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/InputDriver.h"
#include "platform/engine/Time.h"

using platform::Engine;
using platform::FrameDriver;
using platform::FramePhase;
using platform::Input;
using platform::InputDriver;
using platform::Touch;
using platform::TouchPhase;
using platform::Vector2;

namespace inputtest {

// What code polling in the update phase saw of the primary button, frame by frame.
struct Seen {
    bool down;
    bool held;
    bool up;
    Vector2 position;
    double time;

    friend bool operator==(const Seen&, const Seen&) = default;
};

class InputTest : public ::testing::Test {
protected:
    InputTest() {
        Input::Reset();
        Engine::Instance().Loop().AppendStep(
            FramePhase::Update,
            {"test.poll", [this] {
                 seen_.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                                  Input::GetMouseButtonUp(0), Input::MousePosition(),
                                  platform::Time::RealtimeSinceStartup()});
             }});
    }
    ~InputTest() override { Input::Reset(); }

    FrameDriver frames_{0.125};
    std::vector<Seen> seen_;
};

TEST_F(InputTest, EdgesSetBetweenFramesBelongToTheNextFrameOnly) {
    Input::SetMousePosition({10, 20});
    Input::SetMouseButton(0, true);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "an edge waits for its frame";
    frames_.Step(2);
    Input::SetMouseButton(0, false);
    frames_.Step(2);

    const std::vector<Seen> expected{
        {true, true, false, {10, 20}, 0.125},
        {false, true, false, {10, 20}, 0.25},
        {false, false, true, {10, 20}, 0.375},
        {false, false, false, {10, 20}, 0.5},
    };
    EXPECT_EQ(seen_, expected);
}

TEST_F(InputTest, APressAndReleaseBetweenTwoFramesShowBothEdgesInOneFrame) {
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(0, false);
    frames_.Step();
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_TRUE(seen_[0].down);
    EXPECT_TRUE(seen_[0].up);
    EXPECT_FALSE(seen_[0].held);
}

TEST_F(InputTest, SettingTheSameStateAgainMakesNoEdge) {
    Input::SetMouseButton(1, true);
    frames_.Step();
    Input::SetMouseButton(1, true);
    frames_.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
}

TEST_F(InputTest, ButtonsOutsideTheThreeAreRefused) {
    for (int button : {-1, 3}) {
        EXPECT_THROW(Input::GetMouseButton(button), platform::ArgumentOutOfRangeException);
        EXPECT_THROW(Input::GetMouseButtonDown(button), platform::ArgumentOutOfRangeException);
        EXPECT_THROW(Input::SetMouseButton(button, true), platform::ArgumentOutOfRangeException);
    }
}

TEST_F(InputTest, VirtualAxesAreClampedAndUnknownOnesRefused) {
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    Input::SetAxis("Horizontal", 0.25f);
    Input::SetAxis("Vertical", -3.0f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.25f);
    EXPECT_EQ(Input::GetAxis("Vertical"), -1.0f);

    try {
        Input::GetAxis("Throttle");
        FAIL() << "an undefined axis was read";
    } catch (const platform::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Input axis Throttle is not set up.");
        EXPECT_EQ(error.ParamName(), "axisName");
    }
    Input::SetAxis("Throttle", 2.0f);
    EXPECT_EQ(Input::GetAxis("Throttle"), 1.0f);

    Input::Reset();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_THROW(Input::GetAxis("Throttle"), platform::ArgumentException);
}

TEST_F(InputTest, TheFirstFingerDrivesThePrimaryButtonAndPointer) {
    Input::SetTouches(
        {Touch{0, {30, 40}, {}, TouchPhase::Began}, Touch{1, {300, 400}, {}, TouchPhase::Began}});
    frames_.Step();
    Input::SetTouches({Touch{0, {35, 45}, {5, 5}, TouchPhase::Moved}});
    frames_.Step();
    Input::SetTouches({});
    frames_.Step();

    const std::vector<Seen> expected{
        {true, true, false, {30, 40}, 0.125},
        {false, true, false, {35, 45}, 0.25},
        {false, false, true, {35, 45}, 0.375},
    };
    EXPECT_EQ(seen_, expected);
}

TEST_F(InputTest, WithoutMouseSimulationFingersLeaveTheMouseAlone) {
    Input::SetSimulateMouseWithTouches(false);
    Input::SetTouches({Touch{0, {30, 40}, {}, TouchPhase::Began}});
    frames_.Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_FALSE(seen_.back().held);
    EXPECT_EQ(seen_.back().position, Vector2(0, 0));
}

TEST_F(InputTest, TouchCountKeepsTheFirstFingersAndAddsRestingOnes) {
    Input::SetMousePosition({7, 8});
    Input::SetTouches({Touch{4, {1, 2}, {}, TouchPhase::Moved}});
    Input::SetTouchCount(3);
    ASSERT_EQ(Input::TouchCount(), 3);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    EXPECT_EQ(Input::GetTouch(2).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(2).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(2).position, Vector2(1, 2)) << "the first finger moved the pointer";
    EXPECT_THROW(Input::GetTouch(3), platform::ArgumentOutOfRangeException);
    EXPECT_THROW(Input::GetTouch(-1), platform::ArgumentOutOfRangeException);
    Input::SetTouchCount(0);
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_THROW(Input::SetTouchCount(-1), platform::ArgumentOutOfRangeException);
}

TEST_F(InputTest, TheDriverRunsAFrameAfterEachChange) {
    InputDriver driver(frames_);
    driver.Press({100, 100});
    driver.MoveTo({110, 100});
    driver.Hold(2);
    driver.Release();

    const std::vector<Seen> expected{
        {true, true, false, {100, 100}, 0.125},  {false, true, false, {110, 100}, 0.25},
        {false, true, false, {110, 100}, 0.375}, {false, true, false, {110, 100}, 0.5},
        {false, false, true, {110, 100}, 0.625},
    };
    EXPECT_EQ(seen_, expected);
}

TEST_F(InputTest, ADrivenSwipeReleasesAtItsEndTheGivenTimeAfterThePress) {
    InputDriver driver(frames_);
    driver.Swipe({0, 0}, {0, 400}, 0.5);

    ASSERT_EQ(seen_.size(), 5u);
    EXPECT_TRUE(seen_.front().down);
    EXPECT_EQ(seen_.front().position, Vector2(0, 0));
    EXPECT_EQ(seen_[2].position, Vector2(0, 200));
    EXPECT_TRUE(seen_.back().up);
    EXPECT_EQ(seen_.back().position, Vector2(0, 400));
    EXPECT_EQ(seen_.back().time - seen_.front().time, 0.5);
}

TEST_F(InputTest, TheDriverGivesFingersTheirPhases) {
    InputDriver driver(frames_);
    driver.Touch({{10, 10}});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    driver.Touch({{10, 10}, {50, 50}});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    driver.Touch({{15, 10}, {50, 50}});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
    driver.Touch({});
    EXPECT_TRUE(seen_.back().up);

    driver.SetAxis("Vertical", 0.5f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.5f);
}

}  // namespace inputtest
