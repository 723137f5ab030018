#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Input.h"

using platform::Input;
using platform::KeyCode;

namespace {

// What update-phase code saw of one key, frame by frame.
struct KeySeen {
    bool down;
    bool held;
    bool up;
    friend bool operator==(const KeySeen&, const KeySeen&) = default;
};

TEST(KeyInputTest, AKeyReportsItsEdgesForOneFrameAndHoldsBetween) {
    platform::FrameDriver frames;
    Input::Reset();
    std::vector<KeySeen> seen;
    platform::Engine::Instance().Loop().AppendStep(platform::FramePhase::Update, {"Seen", [&] {
        seen.push_back({Input::GetKeyDown(KeyCode::Escape), Input::GetKey(KeyCode::Escape),
                        Input::GetKeyUp(KeyCode::Escape)});
    }});
    Input::SetKey(KeyCode::Escape, true);
    frames.Step(2);
    Input::SetKey(KeyCode::Escape, false);
    frames.Step(2);
    const std::vector<KeySeen> expected{
        {true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}};
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(Input::GetKey(KeyCode::I));
    Input::SetKey(KeyCode::I, true);
    Input::Reset();
    EXPECT_FALSE(Input::GetKey(KeyCode::I));
}

}  // namespace
