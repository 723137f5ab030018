#include "framework/windows/BaseReactiveMediator.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/widgets/BaseButton.h"
#include "framework/windows/BaseMediator.h"
#include "framework/windows/WindowUI.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerDriver.h"
#include "tests/support/SceneScope.h"

namespace mediatortest {

enum class ShopAction : std::uint8_t { Buy = 0, Back = 1 };

class ShopButton final : public framework::BaseButton<ShopAction> {};

class ShopView : public framework::WindowUI {
public:
    std::vector<framework::BaseButton<ShopAction>*> buttons;
};

class PlainMediator : public framework::BaseMediator<ShopView> {
public:
    explicit PlainMediator(ShopView& view) : BaseMediator(view) {}
};

class ShopMediator : public framework::BaseReactiveMediator<ShopView, ShopAction> {
public:
    explicit ShopMediator(ShopView& view) : BaseReactiveMediator(view, view.buttons) {}

    void OnInitialize() override { SubscribeToWindowsButtons(); }
    void OnDestroy() override { UnsubscribeToWindowsButtons(); }

    std::vector<ShopAction> actions;

protected:
    void ProceedButtonAction(ShopAction action) override { actions.push_back(action); }
};

using platform::SceneObject;

class BaseMediatorTest : public ::testing::Test {
protected:
    BaseMediatorTest() {
        canvas = &SceneObject::CreateUI("Canvas").AddComponent<platform::Canvas>().GetTransform();
        root = &SceneObject::CreateUI("UIRoot", canvas).GetTransform();
    }

    // A window view under the root with a canvas group and one button per action.
    ShopView& MakeView(std::vector<ShopAction> actions) {
        auto& object = SceneObject::CreateUI("ShopWindow", root);
        object.AddComponent<platform::CanvasGroup>();
        auto& view = object.AddComponent<ShopView>();
        view.Reset();
        float x = -200;
        for (auto action : actions) {
            auto& child = SceneObject::CreateUI("Button", &object.GetTransform());
            child.GetRectTransform()->SetAnchoredPosition({x, 0});
            x += 200;
            child.AddComponent<platform::Image>();
            child.AddComponent<platform::Button>();
            auto& button = child.AddComponent<ShopButton>();
            button.configuration->action = action;
            button.ForceValidate();
            view.buttons.push_back(&button);
        }
        return view;
    }

    testsupport::SceneScope scope;
    platform::Transform* canvas = nullptr;
    platform::Transform* root = nullptr;
    platform::PointerDriver pointer;
};

TEST_F(BaseMediatorTest, ResetFillsAnEmptyGroupOnly) {
    auto& view = MakeView({});
    EXPECT_EQ(view.group.Get(), view.GetComponent<platform::CanvasGroup>());
    auto& other = SceneObject::CreateUI("Other").AddComponent<platform::CanvasGroup>();
    view.group = &other;
    view.Reset();
    EXPECT_EQ(view.group.Get(), &other);
}

TEST_F(BaseMediatorTest, APlainMediatorShowsEnablesMovesAndDestroysItsView) {
    auto& view = MakeView({});
    PlainMediator mediator(view);
    mediator.OnInitialize();
    mediator.OnFocus();
    mediator.SetActive(false);
    EXPECT_FALSE(view.Object().ActiveSelf());
    EXPECT_FALSE(mediator.IsActive());
    mediator.SetActive(true);
    EXPECT_TRUE(mediator.IsActive());
    mediator.SetInteraction(false);
    EXPECT_FALSE(view.group->BlocksRaycasts());
    mediator.SetInteraction(true);
    EXPECT_TRUE(view.group->BlocksRaycasts());

    // Local to the windows root, not a world position.
    root->SetLocalPosition({100, 50, 0});
    mediator.SetPosition({10, 20, 0});
    EXPECT_EQ(view.GetTransform().LocalPosition(), platform::Vector3(10, 20, 0));
    EXPECT_NE(view.GetTransform().Position(), platform::Vector3(10, 20, 0));

    mediator.OnUnfocused();
    mediator.OnDestroy();
    platform::Handle<SceneObject> object(view.Object());
    mediator.Destroy();
    scope.Step();
    EXPECT_FALSE(object);
    EXPECT_FALSE(mediator.IsActive());
    EXPECT_NO_THROW(mediator.SetActive(true));
    EXPECT_NO_THROW(mediator.SetInteraction(true));
}

TEST_F(BaseMediatorTest, AnActiveViewUnderAnInactiveParentIsNotActive) {
    auto& view = MakeView({});
    PlainMediator mediator(view);
    root->Object().SetActive(false);
    EXPECT_TRUE(view.Object().ActiveSelf());
    EXPECT_FALSE(mediator.IsActive());
}

TEST_F(BaseMediatorTest, AReactiveMediatorReceivesEachClickOnceUntilItUnsubscribes) {
    auto& view = MakeView({ShopAction::Buy, ShopAction::Back});
    scope.Step();
    auto mediator = std::make_shared<ShopMediator>(view);
    pointer.Tap(view.buttons[0]->Object());
    EXPECT_TRUE(mediator->actions.empty());

    mediator->OnInitialize();
    pointer.Tap(view.buttons[0]->Object());
    pointer.Tap(view.buttons[0]->Object());
    pointer.Tap(view.buttons[1]->Object());
    EXPECT_EQ(mediator->actions,
              (std::vector<ShopAction>{ShopAction::Buy, ShopAction::Buy, ShopAction::Back}));

    mediator->OnDestroy();
    pointer.Tap(view.buttons[0]->Object());
    pointer.Tap(view.buttons[1]->Object());
    EXPECT_EQ(mediator->actions.size(), 3u);
}

TEST_F(BaseMediatorTest, AReactiveMediatorWithoutButtonsNeverReceivesAnAction) {
    auto& view = MakeView({});
    auto mediator = std::make_shared<ShopMediator>(view);
    mediator->OnInitialize();
    mediator->OnDestroy();
    EXPECT_TRUE(mediator->actions.empty());
}

TEST_F(BaseMediatorTest, ADroppedReactiveMediatorLeavesNoHandlerOnItsButtons) {
    auto& view = MakeView({ShopAction::Buy});
    scope.Step();
    auto mediator = std::make_shared<ShopMediator>(view);
    mediator->OnInitialize();
    EXPECT_EQ(view.buttons[0]->OnClickButton().Count(), 1u);
    mediator.reset();
    EXPECT_EQ(view.buttons[0]->OnClickButton().Count(), 0u);
    EXPECT_NO_THROW(pointer.Tap(view.buttons[0]->Object()));
}

}  // namespace mediatortest
