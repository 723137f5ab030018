#include "platform/ui/AspectRatioFitter.h"

#include <gtest/gtest.h>

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/SceneScope.h"

namespace {

using platform::AspectRatioFitter;
using Mode = platform::AspectRatioFitter::AspectMode;

class AspectRatioFitterTest : public ::testing::Test {
protected:
    AspectRatioFitterTest() {
        parent.GetRectTransform()->SetSizeDelta({400, 200});
        child.GetRectTransform()->SetSizeDelta({100, 100});
    }
    platform::Vector2 Size() const { return child.GetRectTransform()->Rect().Size(); }

    testsupport::SceneScope scope;
    platform::SceneObject& parent = platform::SceneObject::CreateUI("Area");
    platform::SceneObject& child = platform::SceneObject::CreateUI("Icon", &parent.GetTransform());
    AspectRatioFitter& fitter = child.AddComponent<AspectRatioFitter>();
};

TEST_F(AspectRatioFitterTest, EachModeKeepsTheRatio) {
    struct Case {
        Mode mode;
        float ratio;
        platform::Vector2 size;
    };
    const Case cases[] = {
        {Mode::None, 2, {100, 100}},
        {Mode::WidthControlsHeight, 2, {100, 50}},
        {Mode::HeightControlsWidth, 0.5f, {50, 100}},
        {Mode::FitInParent, 1, {200, 200}},
        {Mode::FitInParent, 4, {400, 100}},
        {Mode::EnvelopeParent, 1, {400, 400}},
    };
    for (const auto& each : cases) {
        fitter.SetAspectMode(Mode::None);
        child.GetRectTransform()->SetAnchorMin({0.5f, 0.5f});
        child.GetRectTransform()->SetAnchorMax({0.5f, 0.5f});
        child.GetRectTransform()->SetSizeDelta({100, 100});
        fitter.SetAspectRatio(each.ratio);
        fitter.SetAspectMode(each.mode);
        EXPECT_FLOAT_EQ(Size().x, each.size.x) << static_cast<int>(each.mode) << " " << each.ratio;
        EXPECT_FLOAT_EQ(Size().y, each.size.y) << static_cast<int>(each.mode) << " " << each.ratio;
    }
}

TEST_F(AspectRatioFitterTest, ARatioThatIsNotPositiveLeavesTheRectangle) {
    fitter.SetAspectMode(Mode::FitInParent);
    fitter.SetAspectRatio(2);
    const auto fitted = Size();
    fitter.SetAspectRatio(0);
    EXPECT_FLOAT_EQ(Size().x, fitted.x);
    EXPECT_FLOAT_EQ(Size().y, fitted.y);
}

}  // namespace
