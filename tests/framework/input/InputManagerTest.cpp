#include "framework/input/InputManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/input/InputInstaller.h"
#include "platform/core/DotNetText.h"
#include "platform/engine/Application.h"
#include "tests/framework/input/InputFixture.h"

using framework::IInputManager;
using framework::InputInstaller;
using framework::InputManager;
using platform::Vector2;

namespace inputmanagertest {

class InputManagerTest : public ::testing::Test, public inputfixture::InputFixture {
protected:
    InputManagerTest() {
        manager_->OnStartInput().Add([this](Vector2 p, bool ui) { Record("start", p, ui); });
        manager_->OnStayInput().Add([this](Vector2 p, bool ui) { Record("stay", p, ui); });
        manager_->OnEndInput().Add([this](Vector2 p, bool ui) { Record("end", p, ui); });
        UpdateEveryFrame(manager_);
    }

    void Record(const char* what, Vector2 position, bool overUi) {
        events_.push_back(
            fmt::format("{} {},{} {}", what, position.x, position.y, overUi ? "ui" : "-"));
    }

    std::shared_ptr<IInputManager> manager_ = InputInstaller::Manager();
    std::vector<std::string> events_;
};

TEST_F(InputManagerTest, PressHoldAndReleaseRaiseStartStayAndEnd) {
    AddUiPanel();
    input_.Press({50, 50});
    input_.MoveTo({300, 50});
    input_.Release();

    const std::vector<std::string> expected{
        "start 50,50 ui",
        "stay 50,50 -",  // the down frame counts as held
        "stay 300,50 -",
        "end 300,50 -",
    };
    EXPECT_EQ(events_, expected);
    EXPECT_TRUE(log_->Lines().empty());
}

TEST_F(InputManagerTest, TheUiTestLooksAtThePointOfEachEdge) {
    AddUiPanel();
    input_.Press({500, 500});
    input_.MoveTo({100, 100});
    input_.Release();
    EXPECT_EQ(events_.front(), "start 500,500 -");
    EXPECT_EQ(events_.back(), "end 100,100 ui");
}

TEST_F(InputManagerTest, AQuickTapBetweenTwoFramesStartsAndEndsInOneFrame) {
    platform::Input::SetMousePosition({10, 10});
    platform::Input::SetMouseButton(0, true);
    platform::Input::SetMouseButton(0, false);
    scene_.Step();
    EXPECT_EQ(events_, (std::vector<std::string>{"start 10,10 -", "end 10,10 -"}));
}

TEST_F(InputManagerTest, WithoutAnEventSystemTheUiTestFailsWithItsErrorLine) {
    input_.Tap({50, 50});
    EXPECT_EQ(events_, (std::vector<std::string>{"start 50,50 -", "stay 50,50 -", "end 50,50 -"}));
    const std::string line =
        "[" + platform::Application::Identifier() +
        "]error Failed to RaycastGui because your scene doesn't have an event system! "
        "Add one through GameObject/UI/Event System";
    EXPECT_EQ(log_->Lines(), (std::vector<std::string>{line, line}));
}

TEST_F(InputManagerTest, OtherButtonsAndFingersBeyondTheFirstAreNotThePrimaryPointer) {
    input_.Press({50, 50}, 1);
    input_.Release(1);
    EXPECT_TRUE(events_.empty());

    AddUiPanel();
    input_.Touch({{20, 20}});
    input_.Touch({{25, 20}, {400, 400}});
    input_.Touch({});
    const std::vector<std::string> expected{"start 20,20 ui", "stay 20,20 -", "stay 25,20 -",
                                            "end 25,20 ui"};
    EXPECT_EQ(events_, expected);
}

}  // namespace inputmanagertest
