#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/widgets/BaseButton.h"
#include "framework/widgets/BaseToggle.h"
#include "platform/core/EnumNames.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerDriver.h"
#include "platform/ui/Toggle.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

namespace buttonstest {

enum class PanelAction : std::uint8_t { Play = 0, Close = 1 };

}  // namespace buttonstest

template <>
struct platform::EnumNames<buttonstest::PanelAction> {
    static constexpr std::array<std::pair<buttonstest::PanelAction, std::string_view>, 2> entries{{
        {buttonstest::PanelAction::Play, "Play"},
        {buttonstest::PanelAction::Close, "Close"},
    }};
};

namespace buttonstest {

using platform::SceneObject;

class PanelButton final : public framework::BaseButton<PanelAction> {};
class PanelToggle final : public framework::BaseToggle<PanelAction> {};

class ActionButtonsTest : public ::testing::Test {
protected:
    ActionButtonsTest() : canvas(SceneObject::CreateUI("Canvas").AddComponent<platform::Canvas>()) {}

    // A button object left of the canvas centre, wired to `action`.
    PanelButton& MakeButton(PanelAction action, float x = 0) {
        auto& object = SceneObject::CreateUI("Button", &canvas.GetTransform());
        object.GetRectTransform()->SetAnchoredPosition({x, 0});
        object.AddComponent<platform::Image>();
        object.AddComponent<platform::Button>();
        auto& button = object.AddComponent<PanelButton>();
        button.configuration->action = action;
        button.ForceValidate();
        return button;
    }

    testsupport::SceneScope scope;
    platform::Canvas& canvas;
    platform::PointerDriver pointer;
};

TEST_F(ActionButtonsTest, AClickRaisesTheConfiguredActionToEachSubscriberInOrder) {
    auto& button = MakeButton(PanelAction::Close);
    scope.Step();
    std::vector<std::pair<int, PanelAction>> calls;
    button.OnClickButton().Add([&](PanelAction a) { calls.emplace_back(1, a); });
    button.OnClickButton().Add([&](PanelAction a) { calls.emplace_back(2, a); });
    pointer.Tap(button.Object());
    EXPECT_EQ(calls, (std::vector<std::pair<int, PanelAction>>{{1, PanelAction::Close},
                                                               {2, PanelAction::Close}}));
}

TEST_F(ActionButtonsTest, AClickWithoutSubscribersRaisesNothing) {
    auto& button = MakeButton(PanelAction::Play);
    scope.Step();
    EXPECT_NO_THROW(pointer.Tap(button.Object()));
    EXPECT_NO_THROW(button.ClickButton(PanelAction::Play));
}

TEST_F(ActionButtonsTest, ValidationFillsOnlyAnEmptyControlReference) {
    auto& button = MakeButton(PanelAction::Play);
    auto* own = button.Object().GetComponent<platform::Button>();
    EXPECT_EQ(button.configuration->button.Get(), own);

    auto& other = SceneObject::CreateUI("Other", &canvas.GetTransform()).AddComponent<platform::Button>();
    button.configuration->button = &other;
    button.ForceValidate();
    EXPECT_EQ(button.configuration->button.Get(), &other);

    // A destroyed control counts as empty and is replaced by the object's own.
    SceneObject::DestroyImmediate(other.Object());
    button.ForceValidate();
    EXPECT_EQ(button.configuration->button.Get(), own);

    auto& bare = SceneObject::CreateUI("Bare", &canvas.GetTransform()).AddComponent<PanelButton>();
    bare.ForceValidate();
    EXPECT_FALSE(bare.configuration->button);
}

TEST_F(ActionButtonsTest, SimulateClickLogsTheActionNameThenClicksAsATapWould) {
    testsupport::ScopedLogCapture capture;
    auto& button = MakeButton(PanelAction::Close);
    scope.Step();
    std::vector<PanelAction> received;
    button.OnClickButton().Add([&](PanelAction a) { received.push_back(a); });
    button.SimulateClick();
    EXPECT_TRUE(capture->Contains("Invoke editor simulation action: Close"));
    EXPECT_EQ(received, std::vector<PanelAction>{PanelAction::Close});
}

TEST_F(ActionButtonsTest, AButtonWithoutAControlWarnsAtStartAndRaisesNothing) {
    testsupport::ScopedLogCapture capture;
    auto& bare = SceneObject::CreateUI("Bare", &canvas.GetTransform()).AddComponent<PanelButton>();
    bare.configuration.reset();
    SceneObject::CreateUI("Empty", &canvas.GetTransform()).AddComponent<PanelButton>();
    scope.Step();
    EXPECT_TRUE(capture->Contains("Bare (PanelButton) has no button to observe"));
    EXPECT_TRUE(capture->Contains("Empty (PanelButton) has no button to observe"));
    EXPECT_NO_THROW(bare.SimulateClick());
}

TEST_F(ActionButtonsTest, ADestroyedButtonComponentLeavesTheControlSafeToClick) {
    auto& button = MakeButton(PanelAction::Play);
    scope.Step();
    auto* control = button.Object().GetComponent<platform::Button>();
    SceneObject::DestroyImmediate(button);
    scope.Step();
    EXPECT_EQ(control->OnClick().Count(), 0u);
    EXPECT_NO_THROW(pointer.Tap(control->Object()));
}

TEST_F(ActionButtonsTest, TogglesRaiseTheirActionWithTheNewValue) {
    auto& object = SceneObject::CreateUI("Sound", &canvas.GetTransform());
    object.AddComponent<platform::Image>();
    auto& control = object.AddComponent<platform::Toggle>();
    auto& toggle = object.AddComponent<PanelToggle>();
    toggle._configuration->_action = PanelAction::Play;
    toggle.OnValidate();
    EXPECT_EQ(toggle._configuration->_toggle.Get(), &control);
    scope.Step();
    std::vector<std::pair<PanelAction, bool>> received;
    toggle.OnClickToggle().Add([&](PanelAction a, bool v) { received.emplace_back(a, v); });
    pointer.Tap(object);
    control.SetIsOn(false);
    control.SetIsOnWithoutNotify(true);
    EXPECT_EQ(received, (std::vector<std::pair<PanelAction, bool>>{{PanelAction::Play, true},
                                                                   {PanelAction::Play, false}}));
}

TEST_F(ActionButtonsTest, ToggleValidationLeavesAnObjectWithoutAToggleEmpty) {
    auto& toggle = SceneObject::CreateUI("Bare", &canvas.GetTransform()).AddComponent<PanelToggle>();
    toggle.OnValidate();
    EXPECT_FALSE(toggle._configuration->_toggle);
}

}  // namespace buttonstest
