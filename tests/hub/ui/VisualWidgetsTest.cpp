/*
 * Runs the hub's small visual widgets on simulated frames and reads back their scale, opacity,
 * fill, texture rectangle or mesh. The base fixture supplies the scene scope and a UI root, and
 * derived fixtures bring a widget to its starting state. Time moves when a test calls Advance or
 * scope.Step, so successive calls add up and the moment of a check is the sum of the steps before
 * it. Counts of active tweens show whether a widget leaves animations running.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/windows/UIRootTemplate.h"
#include "hub/ui/GridWidthResizer.h"
#include "hub/ui/GroupCuller.h"
#include "hub/ui/ImageRoller.h"
#include "hub/ui/ImageRotator.h"
#include "hub/ui/InformedText.h"
#include "hub/ui/LoadingIndicatorUI.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/engine/Time.h"
#include "platform/ui/Texture2D.h"
#include "tests/support/SceneScope.h"

namespace {

class VisualWidgetsTest : public ::testing::Test {
protected:
    platform::SceneObject& Node(const char* name) {
        return platform::SceneObject::CreateUI(name, &root.GetTransform());
    }
    void Advance(double seconds) { scope.Frames().Advance(seconds); }

    // Declared before `root`, so that the scope exists when the root's initialiser builds the UI.
    testsupport::SceneScope scope;
    platform::SceneObject& root = framework::UIRootTemplate::Build(nullptr);
};

class InformedTextTest : public VisualWidgetsTest {
protected:
    InformedTextTest() {
        auto& object = Node("Toast");
        label = &platform::SceneObject::CreateUI("Text", &object.GetTransform()).AddComponent<platform::Label>();
        label->SetColor({1, 1, 1, 0});
        toast = &object.AddComponent<hub::InformedText>();
        // Called by hand once the child label exists, because this is what fills `_sourceText`;
        // the first toast test asserts that link.
        toast->OnValidate();
        object.SetActive(false);
    }
    float Alpha() const { return label->Color().a; }
    platform::Vector3 Position() const { return toast->GetTransform().LocalPosition(); }
    float Scale() const { return toast->GetTransform().LocalScale().x; }

    platform::Label* label = nullptr;
    hub::InformedText* toast = nullptr;
};

TEST_F(InformedTextTest, AToastPopsUpRisesFadesAndGoesAfterThreePointOneSeconds) {
    ASSERT_EQ(toast->_sourceText.Get(), label);
    toast->Show("Unsupported Platform!");
    EXPECT_EQ(label->Text(), "Unsupported Platform!");
    EXPECT_TRUE(toast->Object().ActiveSelf());
    // No frame has run since Show, so these are the starting values it sets at once. The later
    // check at 178 means a rise of 25 units.
    EXPECT_FLOAT_EQ(Scale(), 0);
    EXPECT_FLOAT_EQ(Position().y, 153);

    Advance(0.25);  // the scale-up takes 0.2 s
    EXPECT_FLOAT_EQ(Scale(), 1);
    Advance(0.45);  // the fade-in takes 0.6 s
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Advance(1.0);  // held until 1.7 s
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Advance(0.5);  // fading out, rise ended at 2 s
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    EXPECT_NEAR(Position().y, 178, 0.01);
    EXPECT_TRUE(toast->Object().ActiveSelf());
    Advance(0.95);  // 3.15 s
    EXPECT_FALSE(toast->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_EQ(platform::Tweens::TotalActiveTweens(), 0);
}

TEST_F(InformedTextTest, ANewToastRestartsTheRunningOne) {
    toast->Show("First");
    // At 2.5 s the first toast is already fading out, which the assertion on `reached` makes sure
    // of.
    Advance(2.5);
    const float reached = Alpha();
    ASSERT_LT(reached, 1);
    toast->Show("Second");
    EXPECT_EQ(label->Text(), "Second");
    EXPECT_FLOAT_EQ(Scale(), 0);
    EXPECT_FLOAT_EQ(Position().y, 153);
    // Scale and position start afresh, but the opacity goes on from where it was, so the text does
    // not blink when a toast is replaced.
    EXPECT_FLOAT_EQ(Alpha(), reached);
    // The first toast would be at 2.5 + 1.0 = 3.5 s, so a hide left over from it would have fired
    // by now.
    Advance(1.0);  // past the first toast's end at 3.1 s
    EXPECT_TRUE(toast->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Advance(2.2);
    EXPECT_FALSE(toast->Object().ActiveSelf());
}

TEST_F(InformedTextTest, DestroyingTheToastStopsItsAnimations) {
    toast->Show("Bye");
    scope.Step();
    platform::SceneObject::DestroyImmediate(toast->Object());
    scope.Step();
    EXPECT_EQ(platform::Tweens::TotalActiveTweens(), 0);
}

// An indicator as a template makes it: its fields set before it wakes.
platform::SceneObject& LoaderTemplate() {
    return platform::Resources::MakeTemplate([](platform::Transform* parent) -> platform::SceneObject& {
        auto& loader = platform::SceneObject::CreateUI("Loader", parent);
        auto& image = loader.AddComponent<platform::Image>();
        image.SetType(platform::Image::Type::Filled);
        // A fill other than zero, so that the empty fill found in the first indicator test must be
        // the indicator's own doing.
        image.SetFillAmount(0.5f);
        loader.AddComponent<hub::LoadingIndicatorUI>().fillImage = &image;
        return loader;
    });
}

class LoadingIndicatorTest : public VisualWidgetsTest {
protected:
    LoadingIndicatorTest() {
        auto& object = platform::SceneObject::Instantiate(LoaderTemplate(), &root.GetTransform());
        // Taken from the copy and not from the template, so the fill checks also require the
        // copy's indicator to drive its own image.
        fill = object.GetComponent<platform::Image>();
        indicator = object.GetComponent<hub::LoadingIndicatorUI>();
    }

    platform::Image* fill = nullptr;
    hub::LoadingIndicatorUI* indicator = nullptr;
};

TEST_F(LoadingIndicatorTest, ANewIndicatorHidesItselfWithAnEmptyFill) {
    EXPECT_FALSE(indicator->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0);
    // Hiding an indicator that is already hidden must not start an animation.
    indicator->AnimatedSetActive(false);
    EXPECT_FALSE(indicator->Object().ActiveSelf());
    EXPECT_EQ(platform::Tweens::TotalActiveTweens(), 0);
}

TEST_F(LoadingIndicatorTest, TheLoopFillsClockwiseThenEmptiesCounterClockwiseEveryTwoSeconds) {
    indicator->Show();
    // A second Show must not stack another loop on the first, hence the single tween counted
    // below.
    indicator->Show();
    EXPECT_TRUE(indicator->Object().ActiveSelf());
    EXPECT_EQ(platform::Tweens::TotalActiveTweens(), 1);
    const double start = 1.0 / 60;  // the loop begins in the frame after Show
    struct Check {
        double at;
        float fill;
        bool clockwise;
    };
    // The fill is eased, not linear: 0.976 is (1 - cos(0.9π)) / 2, and a linear fill would give
    // 0.9, outside the tolerance of 0.03. The times past 2 s repeat earlier phases: 4.9 s is 0.9 s
    // into the third cycle.
    const Check checks[] = {{0.5, 0.5f, true},   {0.9, 0.976f, true}, {1.5, 0.5f, false},
                            {1.9, 0.024f, false}, {2.5, 0.5f, true},  {4.9, 0.976f, true}};
    double now = 0;
    for (const auto& check : checks) {
        // The times in the table are absolute, so the step is the difference from the last one:
        // from 0.5 to 0.9 it advances 0.4 s.
        Advance(check.at + start - now);
        now = check.at + start;
        EXPECT_NEAR(fill->FillAmount(), check.fill, 0.03f) << check.at;
        EXPECT_EQ(fill->FillClockwise(), check.clockwise) << check.at;
    }
    // The loop is stopped near a full fill, so the zero read below shows that Hide resets the fill
    // at once, without waiting for a frame.
    indicator->Hide();
    EXPECT_FALSE(indicator->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0);
    scope.Step();
    EXPECT_EQ(platform::Tweens::TotalActiveTweens(), 0);
    indicator->Hide();
    EXPECT_FALSE(indicator->Object().ActiveSelf());
}

TEST_F(VisualWidgetsTest, TheGridWidthFollowsTheScreenWidthOverTheDesignsSecondComponent) {
    struct Case {
        int screenWidth;
        float width;
    };
    // The three cases share the ratio 900 / 1080 = 5/6, so 720 gives 600.
    for (const auto& each : {Case{1080, 900}, Case{2160, 1800}, Case{720, 600}}) {
        platform::Screen::SetResolution(each.screenWidth, each.screenWidth * 16 / 9);
        auto& object = Node("Grid");
        // The width of 10 matches none of the expected results, so the resizer has to change it;
        // the height of 420 must stay as it is.
        object.GetRectTransform()->SetSizeDelta({10, 420});
        auto& resizer = object.AddComponent<hub::GridWidthResizer>();
        resizer._selfRect = object.GetRectTransform();
        scope.Step();
        EXPECT_FLOAT_EQ(object.GetRectTransform()->SizeDelta().x, each.width) << each.screenWidth;
        EXPECT_FLOAT_EQ(object.GetRectTransform()->SizeDelta().y, 420);
    }
    // `_selfRect` is left unset here, and UpdateSize must put up with that.
    auto& empty = Node("NoRect").AddComponent<hub::GridWidthResizer>();
    EXPECT_NO_THROW(empty.UpdateSize());
}

TEST_F(VisualWidgetsTest, TheRollerMovesTheTextureRectangleOnGameTime) {
    auto& object = Node("Roller");
    auto& image = object.AddComponent<platform::RawImage>();
    image.SetUvRect({0, 0, 2, 3});
    auto& roller = object.AddComponent<hub::ImageRoller>();
    roller.Reset();
    ASSERT_EQ(roller._image.Get(), &image);
    scope.Step();
    roller._direction = {1, -0.5f};
    roller._speed = 2;
    // Sixty frames make one second, so the rectangle moves by direction times speed: (1, -0.5) * 2
    // = (2, -1). The direction is not normalised, or x would end near 1.79.
    scope.Step(60);
    EXPECT_NEAR(image.UvRect().x, 2, 1e-3);
    EXPECT_NEAR(image.UvRect().y, -1, 1e-3);
    EXPECT_FLOAT_EQ(image.UvRect().width, 2);
    EXPECT_FLOAT_EQ(image.UvRect().height, 3);
    // With game time stopped, ten more frames must not move the picture; on unscaled time x would
    // reach about 2.33.
    platform::Time::SetTimeScale(0);
    scope.Step(10);
    EXPECT_NEAR(image.UvRect().x, 2, 1e-3);
}

TEST_F(VisualWidgetsTest, TheRotatorTurnsThePictureAboutTheCentreOfItsTextureRectangle) {
    auto& object = Node("Rotator");
    object.GetRectTransform()->SetSizeDelta({100, 50});
    auto& rotator = object.AddComponent<hub::ImageRotator>();
    rotator.SetColor({1, 0, 0, 1});
    // Without a texture there is nothing to draw, so the mesh must be empty.
    EXPECT_TRUE(rotator.PopulateMesh().vertices.empty());
    rotator.SetTexture(std::make_shared<platform::Texture2D>(4, 4));
    // The right half of the texture, whose centre is (0.75, 0.5). A centre other than (0.5, 0.5)
    // shows that the turn is not made about the middle of the whole texture.
    rotator.SetUvRect({0.5f, 0, 0.5f, 1});

    struct Expected {
        platform::Vector2 position, uv;
    };
    const auto check = [&](float degrees, const Expected (&expected)[4]) {
        rotator._rotation = degrees;
        const auto mesh = rotator.PopulateMesh();
        // Stops this call of the lambda before the loop indexes vertices that are not there; the
        // test itself goes on to the next angle.
        ASSERT_EQ(mesh.vertices.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << degrees << " degrees, vertex " << i);
            EXPECT_FLOAT_EQ(mesh.vertices[i].position.x, expected[i].position.x);
            EXPECT_FLOAT_EQ(mesh.vertices[i].position.y, expected[i].position.y);
            EXPECT_NEAR(mesh.vertices[i].uv.x, expected[i].uv.x, 1e-6);
            EXPECT_NEAR(mesh.vertices[i].uv.y, expected[i].uv.y, 1e-6);
            EXPECT_FLOAT_EQ(mesh.vertices[i].color.r, 1);
        }
        ASSERT_EQ(mesh.triangles.size(), 2u);
        EXPECT_EQ(mesh.triangles[0], (std::array<std::uint16_t, 3>{0, 1, 2}));
        EXPECT_EQ(mesh.triangles[1], (std::array<std::uint16_t, 3>{2, 3, 0}));
    };
    // Positions are the same at both angles, as only the texture coordinates turn. At 90 degrees
    // the first corner (0.5, 0) lies (-0.25, -0.5) from the centre, which turns to (0.5, -0.25)
    // and gives (1.25, 0.25). Values beyond 1 are kept, not clamped.
    check(0, {{{-50, -25}, {0.5f, 0}}, {{-50, 25}, {0.5f, 1}}, {{50, 25}, {1, 1}}, {{50, -25}, {1, 0}}});
    // A quarter turn about (0.75, 0.5).
    check(90, {{{-50, -25}, {1.25f, 0.25f}}, {{-50, 25}, {0.25f, 0.25f}}, {{50, 25}, {0.25f, 0.75f}},
               {{50, -25}, {1.25f, 0.75f}}});
}

class GroupCullerTest : public VisualWidgetsTest {
protected:
    // Puts a main camera in the scene before a test adds its culler and runs the first frame.
    GroupCullerTest() { platform::SceneObject::Create("Main Camera").AddComponent<platform::Camera>(); }
};

TEST_F(GroupCullerTest, AnElementOffScreenTurnsTransparentAtTheNextCheck) {
    auto& object = Node("Cell");
    auto* rect = object.GetRectTransform();
    rect->SetSizeDelta({100, 100});
    auto& group = object.AddComponent<platform::CanvasGroup>();
    auto& culler = object.AddComponent<hub::GroupCuller>();
    scope.Step();
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    const float firstCheck = culler.nextTimeCheck;
    EXPECT_NEAR(firstCheck, platform::Time::Seconds() + 1.0 / 15, 1e-4);

    // Far outside the screen, yet one frame of 1/60 s is shorter than the check interval, so the
    // opacity must still be the old one after the next step.
    rect->SetAnchoredPosition({0, 3000});
    scope.Step();
    EXPECT_FLOAT_EQ(group.Alpha(), 1);  // checked again only after 1/15 s
    scope.Frames().Advance(1.0 / 15);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    // Culling changes the opacity and leaves the group's raycast setting alone.
    EXPECT_TRUE(group.BlocksRaycasts());
    rect->SetAnchoredPosition({0, 0});
    // One frame more than the interval, so that the next check surely falls within this advance.
    scope.Frames().Advance(1.0 / 15 + 1.0 / 60);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
}

TEST_F(GroupCullerTest, WithoutAnOpacityGroupItSwitchesItselfOffAtTheFirstCheck) {
    auto& object = Node("Cell");
    auto& culler = object.AddComponent<hub::GroupCuller>();
    scope.Step();
    EXPECT_FALSE(culler.Enabled());
    // The time of the next check is still zero, so the culler gave up before it scheduled one.
    EXPECT_FLOAT_EQ(culler.nextTimeCheck, 0);
}

}  // namespace
