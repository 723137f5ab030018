#include "platform/scene/Screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/SceneScope.h"

using namespace platform;

namespace screentest {

class ScreenTest : public ::testing::Test {
protected:
    testsupport::SceneScope scope;
};

TEST_F(ScreenTest, TurningToTheOtherFamilySwapsTheSize) {
    std::vector<ScreenOrientation> seen;
    const auto id =
        Screen::OrientationChanged().Add([&](ScreenOrientation o) { seen.push_back(o); });
    Screen::SetSafeArea({0, 80, 1080, 1760});

    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::Height(), 1080);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1920, 1080));

    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Screen::Width(), 1920);
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(seen, (std::vector<ScreenOrientation>{ScreenOrientation::LandscapeLeft,
                                                    ScreenOrientation::LandscapeRight,
                                                    ScreenOrientation::PortraitUpsideDown}));
    Screen::OrientationChanged().Remove(id);
}

TEST_F(ScreenTest, ATurnCanTakeFrames) {
    Screen::SetTurnFrames(3);
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    scope.Step(2);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    scope.Step();
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::Width(), 1920);
}

TEST_F(ScreenTest, SettingsAreAnnouncedAndResetRestoresTheDefaults) {
    int changes = 0;
    const auto id = Screen::Changed().Add([&] { ++changes; });
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 720, 1280));
    Screen::SetDpi(320);
    Screen::SetSafeArea({0, 0, 720, 1200});
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(changes, 3);
    EXPECT_THROW(Screen::SetResolution(0, 10), ArgumentOutOfRangeException);
    Screen::Reset();
    EXPECT_EQ(Screen::Width(), Screen::DefaultWidth);
    EXPECT_EQ(Screen::Height(), Screen::DefaultHeight);
    EXPECT_EQ(Screen::Dpi(), Screen::DefaultDpi);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    Screen::Changed().Remove(id);
}

TEST_F(ScreenTest, OrientationNamesAndNumbers) {
    EXPECT_EQ(static_cast<int>(ScreenOrientation::Portrait), 1);
    EXPECT_EQ(static_cast<int>(ScreenOrientation::AutoRotation), 5);
    EXPECT_EQ(ToString(ScreenOrientation::LandscapeRight), "LandscapeRight");
    EXPECT_EQ(Parse<ScreenOrientation>("PortraitUpsideDown"),
              ScreenOrientation::PortraitUpsideDown);
}

TEST_F(ScreenTest, CameraAspectFollowsTheScreen) {
    auto& camera = SceneObject::Create("Main Camera").AddComponent<Camera>();
    camera.SetOrthographic(true);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1080.0f / 1920.0f);
    Screen::SetResolution(1080, 2160);
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5f);
    camera.SetAspect(2);
    EXPECT_FLOAT_EQ(camera.Aspect(), 2);
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5f);
}

TEST_F(ScreenTest, MainCameraIsTheEnabledOneWithTheLowestDepth) {
    EXPECT_EQ(Camera::Main(), nullptr);
    auto& back = SceneObject::Create("Back").AddComponent<Camera>();
    auto& front = SceneObject::Create("Front").AddComponent<Camera>();
    back.SetDepth(-1);
    EXPECT_EQ(Camera::Main(), &back);
    back.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &front);
}

}  // namespace screentest
