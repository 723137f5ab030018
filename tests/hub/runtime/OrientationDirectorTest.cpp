#include "hub/runtime/OrientationDirector.h"

#include <gtest/gtest.h>

#include "hub/catalog/GamePreviewModel.h"
#include "platform/scene/Screen.h"
#include "tests/support/SceneScope.h"

namespace {

using platform::Screen;
using O = platform::ScreenOrientation;

class OrientationDirectorTest : public ::testing::Test {
protected:
    testsupport::SceneScope scope;
};

TEST_F(OrientationDirectorTest, CorrectsToTheHubsOrientationWithinItsFamily) {
    struct Case {
        O hub, game, expected;
    };
    const Case cases[] = {
        {O::Portrait, O::PortraitUpsideDown, O::Portrait},
        {O::Portrait, O::Portrait, O::Portrait},
        {O::Portrait, O::LandscapeRight, O::LandscapeRight},
        {O::LandscapeRight, O::LandscapeLeft, O::LandscapeRight},
        {O::LandscapeLeft, O::PortraitUpsideDown, O::PortraitUpsideDown},
        {O::AutoRotation, O::Portrait, O::Portrait},
        {O::AutoRotation, O::LandscapeLeft, O::LandscapeLeft},
    };
    for (const auto& c : cases) {
        Screen::SetOrientation(c.hub);
        scope.Step(5);
        hub::OrientationDirector director;
        EXPECT_EQ(director.CorrectByDefaultValue(c.game), c.expected)
            << platform::ToString(c.hub) << " / " << platform::ToString(c.game);
    }
}

TEST_F(OrientationDirectorTest, TurnsForTheGameAndBackToTheRememberedDefault) {
    Screen::SetOrientation(O::Portrait);
    scope.Step(5);
    hub::OrientationDirector director;

    hub::GamePreviewModel game;
    game.orientation = O::LandscapeLeft;
    EXPECT_EQ(director.UseGameOrientation(game), O::LandscapeLeft);
    scope.Step(5);
    EXPECT_EQ(Screen::Orientation(), O::LandscapeLeft);

    director.UseDefaultOrientation();
    scope.Step(5);
    EXPECT_EQ(Screen::Orientation(), O::Portrait);

    Screen::SetOrientation(O::PortraitUpsideDown);
    scope.Step(5);
    director.UpdateDefaultValue();
    EXPECT_EQ(director.CorrectByDefaultValue(O::Portrait), O::PortraitUpsideDown);
}

}  // namespace
