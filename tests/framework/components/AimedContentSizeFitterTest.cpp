#include "framework/components/AimedContentSizeFitter.h"

#include <gtest/gtest.h>

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "tests/support/SceneScope.h"

using framework::AimedContentSizeFitter;
using platform::DrivenTransformProperties;
using platform::LayoutRebuilder;
using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;
using FitMode = AimedContentSizeFitter::FitMode;

namespace aimedcontentsizefittertest {

// A 300 x 200 panel that follows a label-sized rectangle elsewhere on the canvas.
class AimedContentSizeFitterTest : public ::testing::Test {
protected:
    AimedContentSizeFitterTest() {
        SceneObject& canvas = SceneObject::CreateUI("Canvas");
        canvas.AddComponent<platform::Canvas>();
        SceneObject& aimedObject = SceneObject::CreateUI("Text", &canvas.GetTransform());
        auto& element = aimedObject.AddComponent<platform::LayoutElement>();
        element.SetMinWidth(50);
        element.SetPreferredWidth(230);
        element.SetMinHeight(40);
        element.SetPreferredHeight(90);
        aimed = aimedObject.GetRectTransform();
        SceneObject& panel = SceneObject::CreateUI("Panel", &canvas.GetTransform());
        self = panel.GetRectTransform();
        self->SetAnchorMin({0, 0});
        self->SetAnchorMax({0, 0});
        self->SetSizeDelta({300, 200});
        fitter = &panel.AddComponent<AimedContentSizeFitter>();
        scope.Step();
    }

    void Rebuild() { LayoutRebuilder::ForceRebuildLayoutImmediate(*self); }

    testsupport::SceneScope scope;
    RectTransform* aimed = nullptr;
    RectTransform* self = nullptr;
    AimedContentSizeFitter* fitter = nullptr;
};

TEST_F(AimedContentSizeFitterTest, WithoutAnAimedRectangleNothingIsResized) {
    fitter->SetHorizontalFit(FitMode::PreferredSize);
    fitter->SetVerticalFit(FitMode::MinSize);
    Rebuild();
    scope.Step();
    EXPECT_EQ(self->SizeDelta(), Vector2(300, 200));
    EXPECT_TRUE(fitter->Tracker().Entries().empty());
}

TEST_F(AimedContentSizeFitterTest, TakesTheAimedRectanglesLayoutSizes) {
    fitter->SetAimedRect(aimed);
    fitter->SetHorizontalFit(FitMode::PreferredSize);
    Rebuild();
    EXPECT_EQ(self->SizeDelta(), Vector2(230, 200));
    EXPECT_EQ(fitter->Tracker().DrivenProperties(*self), DrivenTransformProperties::SizeDeltaX);

    fitter->SetVerticalFit(FitMode::MinSize);
    fitter->SetHorizontalFit(FitMode::MinSize);
    Rebuild();
    EXPECT_EQ(self->SizeDelta(), Vector2(50, 40));
    EXPECT_EQ(self->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(self->AnchorMax(), Vector2(0, 0));
    // The horizontal step starts the record afresh each pass.
    EXPECT_EQ(fitter->Tracker().Entries().size(), 2u);
    EXPECT_EQ(fitter->Tracker().DrivenProperties(*self),
              DrivenTransformProperties::SizeDeltaX | DrivenTransformProperties::SizeDeltaY);
}

TEST_F(AimedContentSizeFitterTest, UnconstrainedAxesAreTrackedButNotDriven) {
    fitter->SetAimedRect(aimed);
    Rebuild();
    EXPECT_EQ(self->SizeDelta(), Vector2(300, 200));
    EXPECT_TRUE(fitter->Tracker().Tracks(*self));
    EXPECT_EQ(fitter->Tracker().DrivenProperties(*self), DrivenTransformProperties::None);
}

TEST_F(AimedContentSizeFitterTest, AChangedModeIsLaidOutOnTheNextFrame) {
    fitter->SetAimedRect(aimed);
    LayoutRebuilder::Reset();
    fitter->SetHorizontalFit(FitMode::Unconstrained);
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 0u) << "an unchanged value does nothing";
    fitter->SetVerticalFit(FitMode::PreferredSize);
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 1u);
    scope.Step();
    EXPECT_EQ(self->SizeDelta(), Vector2(300, 90));

    // Resizing its own rectangle asks for a pass, which puts the size back.
    self->SetSizeDelta({300, 10});
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 1u);
    scope.Step();
    EXPECT_EQ(self->SizeDelta(), Vector2(300, 90));
}

TEST_F(AimedContentSizeFitterTest, ADisabledFitterAsksForNothingAndForgetsWhatItDrove) {
    fitter->SetAimedRect(aimed);
    fitter->SetHorizontalFit(FitMode::PreferredSize);
    Rebuild();
    ASSERT_FALSE(fitter->Tracker().Entries().empty());
    fitter->SetEnabled(false);
    EXPECT_TRUE(fitter->Tracker().Entries().empty());
    LayoutRebuilder::Reset();
    fitter->SetHorizontalFit(FitMode::MinSize);
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 0u);
    scope.Step();
    EXPECT_EQ(self->SizeDelta(), Vector2(230, 200));

    fitter->SetEnabled(true);
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 1u);
    scope.Step();
    EXPECT_EQ(self->SizeDelta(), Vector2(50, 200));
}

}  // namespace aimedcontentsizefittertest
