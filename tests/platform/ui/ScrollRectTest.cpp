#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerDriver.h"
#include "tests/platform/ui/UiTestKit.h"
#include "tests/support/SceneScope.h"

using namespace platform;
using uitestkit::Box;
using uitestkit::MakeCanvas;

namespace scrollrecttest {

// A 400 x 400 view at the screen's bottom-left holding a 1600 high column.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() : pointer(&scope.Frames()) {
        Canvas& canvas = MakeCanvas();
        auto& view = Box("View", canvas, {0, 0, 400, 400});
        view.AddComponent<Image>();
        scroll = &view.AddComponent<ScrollRect>();
        content = SceneObject::CreateUI("Content", &view.GetTransform()).GetRectTransform();
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1600});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scope.Step();
    }

    testsupport::SceneScope scope;
    PointerDriver pointer;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, ADragScrollsTheContent) {
    scroll->SetInertia(false);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    std::vector<Vector2> changes;
    scroll->OnValueChanged().Add([&](Vector2 p) { changes.push_back(p); });

    // The drag starts at the first move past the threshold (30 px in), so the
    // content follows the remaining 270 px.
    pointer.Drag({200, 50}, {200, 350}, 10);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 270);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.775f, 1e-5);
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().y, 0.775f, 1e-5);
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEdges) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    pointer.Drag({200, 350}, {200, 50}, 10);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
    for (int i = 0; i < 8; ++i) pointer.Drag({200, 10}, {200, 390}, 2);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 1200);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAfterOverscrolling) {
    scroll->SetInertia(false);
    pointer.Down({200, 350});
    pointer.MoveTo({200, 340});
    pointer.MoveTo({200, 150});
    const float stretched = content->AnchoredPosition().y;
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -190) << "overscroll is damped";
    pointer.Up();
    scope.Frames().Advance(1.0);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5);
}

TEST_F(ScrollRectTest, ReleasedDragsCoastWithInertia) {
    pointer.Drag({200, 50}, {200, 250}, 4);
    const float released = content->AnchoredPosition().y;
    EXPECT_GT(scroll->Velocity().y, 0);
    scope.Step(5);
    const float coasting = content->AnchoredPosition().y;
    EXPECT_GT(coasting, released);
    scope.Frames().Advance(5.0);
    EXPECT_EQ(scroll->Velocity(), Vector2::Zero());
    const float rest = content->AnchoredPosition().y;
    scope.Step(3);
    EXPECT_EQ(content->AnchoredPosition().y, rest);
}

TEST_F(ScrollRectTest, NormalizedPositionCanBeSet) {
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 1200);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 600);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewCannotScroll) {
    content->SetSizeDelta({0, 100});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    pointer.Drag({200, 50}, {200, 350}, 10);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
}

TEST_F(ScrollRectTest, ADragStartedOnAButtonScrollsWithoutClicking) {
    scroll->SetInertia(false);
    auto& row = Box("Row", content->Object().GetTransform(), {0, 0, 400, 100});
    auto& rowRect = *row.GetRectTransform();
    rowRect.SetAnchorMin({0, 1});
    rowRect.SetAnchorMax({0, 1});
    rowRect.SetPivot({0, 1});
    rowRect.SetAnchoredPosition({0, 0});
    row.AddComponent<Image>();
    int clicks = 0;
    row.AddComponent<Button>().OnClick().Add([&] { ++clicks; });

    pointer.Tap({200, 350});
    EXPECT_EQ(clicks, 1);
    pointer.Drag({200, 350}, {200, 50}, 10);
    scope.Frames().Advance(1.0);
    pointer.Drag({200, 50}, {200, 350}, 10);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(content->AnchoredPosition().y, 270, 0.1);
}

}  // namespace scrollrecttest
