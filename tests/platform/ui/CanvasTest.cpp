#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "tests/platform/ui/UiTestKit.h"
#include "tests/support/SceneScope.h"

using namespace platform;
using uitestkit::Box;
using uitestkit::MakeCanvas;

namespace canvastest {

class CanvasTest : public ::testing::Test {
protected:
    testsupport::SceneScope scope;
};

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2);
    EXPECT_NEAR(actual.y, expected.y, 1e-2);
    EXPECT_NEAR(actual.width, expected.width, 1e-2);
    EXPECT_NEAR(actual.height, expected.height, 1e-2);
}

RectTransform& Stretched(Transform& parent) {
    auto& r = *SceneObject::CreateUI("Stretched", &parent).GetRectTransform();
    r.SetAnchorMin({0, 0});
    r.SetAnchorMax({1, 1});
    r.SetSizeDelta({0, 0});
    return r;
}

TEST_F(CanvasTest, ARootCanvasCoversTheScreenInPixels) {
    Canvas& canvas = MakeCanvas();
    ExpectRect(canvas.GetRectTransform()->WorldRect(), {0, 0, 1080, 1920});
    EXPECT_TRUE(canvas.IsRootCanvas());
    auto& box = Box("Box", canvas, {100, 200, 300, 400});
    ExpectRect(box.GetRectTransform()->WorldRect(), {100, 200, 300, 400});

    Screen::SetResolution(720, 1280);
    ExpectRect(canvas.GetRectTransform()->WorldRect(), {0, 0, 720, 1280});
    ExpectRect(Stretched(canvas.GetTransform()).WorldRect(), {0, 0, 720, 1280});
}

TEST_F(CanvasTest, AScalerChangesCanvasUnitsNotScreenCoverage) {
    Screen::SetResolution(540, 960);
    Canvas& canvas = MakeCanvas();
    auto& scaler = canvas.Object().AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(0.5f);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    EXPECT_EQ(canvas.GetRectTransform()->Rect().Size(), Vector2(1080, 1920));
    ExpectRect(canvas.GetRectTransform()->WorldRect(), {0, 0, 540, 960});
    auto& box = Box("Box", canvas, {100, 200, 300, 400});
    ExpectRect(box.GetRectTransform()->WorldRect(), {50, 100, 150, 200});

    // Wider screen: width and height blended in log space.
    Screen::SetResolution(1080, 960);
    EXPECT_NEAR(canvas.ScaleFactor(), std::sqrt(1.0f * 0.5f), 1e-5);
    scaler.SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    scaler.SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Shrink);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);

    auto& early = SceneObject::CreateUI("ScalerFirst").AddComponent<CanvasScaler>();
    early.SetScaleFactor(2);
    EXPECT_FLOAT_EQ(early.Object().AddComponent<Canvas>().ScaleFactor(), 2.0f);
}

TEST_F(CanvasTest, RectanglesFittedToTheSafeAreaFollowTheScreen) {
    Screen::SetResolution(1080, 2400);
    Screen::SetSafeArea({0, 80, 1080, 2200});
    Canvas& canvas = MakeCanvas();
    auto& fitted = Stretched(canvas.GetTransform());
    const Rect safe = Screen::SafeArea();
    fitted.SetAnchorMin({safe.x / Screen::Width(), safe.y / Screen::Height()});
    fitted.SetAnchorMax({safe.XMax() / Screen::Width(), safe.YMax() / Screen::Height()});
    EXPECT_NEAR(fitted.AnchorMin().y, 0.0333333f, 1e-6);
    EXPECT_NEAR(fitted.AnchorMax().y, 0.95f, 1e-6);
    ExpectRect(fitted.WorldRect(), {0, 80, 1080, 2200});

    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    ExpectRect(canvas.GetRectTransform()->WorldRect(), {0, 0, 2400, 1080});
    ExpectRect(fitted.WorldRect(), {0, 36, 2400, 990});
}

TEST_F(CanvasTest, NestedCanvasesSortWithTheirRootUnlessOverriding) {
    Canvas& root = MakeCanvas();
    root.SetSortingOrder(3);
    auto& nested = SceneObject::CreateUI("Nested", &root.GetTransform()).AddComponent<Canvas>();
    nested.SetSortingOrder(10);
    EXPECT_FALSE(nested.IsRootCanvas());
    EXPECT_EQ(&nested.RootCanvas(), &root);
    EXPECT_EQ(nested.EffectiveSortingOrder(), 3);
    nested.SetOverrideSorting(true);
    EXPECT_EQ(nested.EffectiveSortingOrder(), 10);
    EXPECT_EQ(Canvas::ActiveRootCanvases(), std::vector<Canvas*>{&root});
}

TEST_F(CanvasTest, CanvasGroupsCombineUntilOneIgnoresItsParents) {
    Canvas& canvas = MakeCanvas();
    auto& outer = canvas.Object().AddComponent<CanvasGroup>();
    auto& panel = Box("Panel", canvas, {0, 0, 10, 10});
    auto& inner = panel.AddComponent<CanvasGroup>();
    auto& leaf = Box("Leaf", panel.GetTransform(), {0, 0, 5, 5});
    outer.SetAlpha(0.5f);
    inner.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.25f);
    outer.SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::GroupsAllowInteraction(leaf));
    inner.SetIgnoreParentGroups(true);
    EXPECT_TRUE(CanvasGroup::GroupsAllowInteraction(leaf));
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5f);
    inner.SetAlpha(2.0f);
    EXPECT_FLOAT_EQ(inner.Alpha(), 1.0f);
}

}  // namespace canvastest
