#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/transitions/BouncedTransition.h"
#include "framework/transitions/FadeTransition.h"
#include "framework/transitions/HorizontalInvertedTransition.h"
#include "framework/transitions/HorizontalTransition.h"
#include "framework/transitions/ParallelProxy.h"
#include "framework/transitions/VerticalInvertedTransition.h"
#include "framework/transitions/VerticalTransition.h"
#include "framework/windows/WindowSettings.h"
#include "framework/windows/WindowsManagerAsync.h"
#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/tween/Tweens.h"
#include "tests/framework/transitions/TransitionTestKit.h"
#include "tests/framework/windows/WindowTestSupport.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using framework::IWindowTransition;
using framework::WindowSettings;
using transitiontest::Panel;

// Frames of 1/64 s, so that the times below fall on whole frames.
constexpr double Frame = 1.0 / 64.0;
int Frames(double seconds) { return static_cast<int>(std::lround(seconds / Frame)); }

class AnimatedTransitionsTest : public ::testing::Test {
protected:
    // The engine's first frame has no length; times count from the frame after it.
    AnimatedTransitionsTest() : scope(Frame), settings(std::make_shared<WindowSettings>()) { scope.Step(); }

    // Runs frames until `seconds` have passed since the transition started.
    void At(double seconds) {
        const int target = Frames(seconds);
        scope.Step(target - played);
        played = target;
    }

    testsupport::SceneScope scope;
    std::shared_ptr<WindowSettings> settings;
    Panel panel;
    int played = 0;
};

TEST_F(AnimatedTransitionsTest, ANewRecordHasTheDefaultValues) {
    const WindowSettings fresh;
    EXPECT_EQ(fresh.MoveDuration(), 0.5f);
    EXPECT_EQ(fresh.FadeDuration(), 0.5f);
    EXPECT_EQ(fresh.Synchronicity(), 1.0f);
    EXPECT_EQ(fresh.OpenType(), platform::Ease::Linear);
    EXPECT_EQ(fresh.CloseType(), platform::Ease::Linear);
    EXPECT_EQ(fresh._bouncedOpen._duration, 0.0f);
    EXPECT_EQ(static_cast<int>(fresh._bouncedClose._ease), 0);
}

struct SlideCase {
    const char* name;
    std::function<std::shared_ptr<IWindowTransition>(std::shared_ptr<WindowSettings>)> make;
    bool open;
    bool vertical;
    float start, middle, end;
};

TEST_F(AnimatedTransitionsTest, SlidesMoveOneAxisOverTheMoveDuration) {
    const auto horizontal = [](auto s) { return std::make_shared<framework::HorizontalTransition>(s); };
    const auto horizontalInverted = [](auto s) {
        return std::make_shared<framework::HorizontalInvertedTransition>(s);
    };
    const auto vertical = [](auto s) { return std::make_shared<framework::VerticalTransition>(s); };
    const auto verticalInverted = [](auto s) {
        return std::make_shared<framework::VerticalInvertedTransition>(s);
    };
    const std::vector<SlideCase> cases{
        {"horizontal open", horizontal, true, false, 1080, 540, 0},
        {"horizontal close", horizontal, false, false, 0, -540, -1080},
        {"horizontal inverted open", horizontalInverted, true, false, -1080, -540, 0},
        {"horizontal inverted close", horizontalInverted, false, false, 0, 540, 1080},
        {"vertical open", vertical, true, true, 1920, 960, 0},
        {"vertical close", vertical, false, true, 0, -960, -1920},
        {"vertical inverted open", verticalInverted, true, true, -1920, -960, 0},
        {"vertical inverted close", verticalInverted, false, true, 0, 960, 1920},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel.Motor().SetLocalPosition({0, 0, 7});
        played = 0;
        auto transition = c.make(settings);
        auto task = c.open ? transition->Open(panel.record) : transition->Close(panel.record);
        const auto axis = [&] { return c.vertical ? panel.Y() : panel.X(); };
        const auto other = [&] { return c.vertical ? panel.X() : panel.Y(); };
        EXPECT_FLOAT_EQ(axis(), c.start);
        At(0.25);
        EXPECT_NEAR(axis(), c.middle, 0.01);
        EXPECT_FALSE(task.IsCompleted());
        At(0.5);
        EXPECT_NEAR(axis(), c.end, 0.01);
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(other(), 0.0f);
        EXPECT_EQ(panel.Motor().LocalPosition().z, 7.0f);
        EXPECT_EQ(panel.Scale(), 1.0f);
        EXPECT_EQ(panel.Alpha(), 1.0f);
        EXPECT_TRUE(panel.mediator->activations.empty());
    }
}

TEST_F(AnimatedTransitionsTest, SlidesReadTheSettingsWhenTheyRun) {
    framework::HorizontalTransition slide(settings);
    settings->_moveDuration = 0.25f;
    settings->_openType = platform::Ease::InOutCubic;
    auto task = slide.Open(panel.record);
    At(0.125);
    EXPECT_NEAR(panel.X(), 540, 0.01);
    At(0.25);
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(AnimatedTransitionsTest, FadeOpenWaitsHalfThenFadesIn) {
    framework::FadeTransition fade(settings);
    auto task = fade.Open(panel.record);
    EXPECT_EQ(panel.Alpha(), 0.0f);
    At(0.125);
    EXPECT_EQ(panel.Alpha(), 0.0f);
    At(0.25);
    EXPECT_NEAR(panel.Alpha(), 0.0f, 0.01);
    At(0.375);
    EXPECT_NEAR(panel.Alpha(), 0.5f, 0.01);
    EXPECT_FALSE(task.IsCompleted());
    At(0.5);
    EXPECT_EQ(panel.Alpha(), 1.0f);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(panel.X(), 0.0f);
    EXPECT_TRUE(panel.mediator->activations.empty());
}

TEST_F(AnimatedTransitionsTest, FadeCloseTakesHalfAtOnce) {
    framework::FadeTransition fade(settings);
    auto task = fade.Close(panel.record);
    At(0.125);
    EXPECT_NEAR(panel.Alpha(), 0.5f, 0.01);
    At(0.25);
    EXPECT_EQ(panel.Alpha(), 0.0f);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(AnimatedTransitionsTest, AHigherSynchronicityShortensTheOpeningWait) {
    settings->_synchronicity = 2;
    framework::FadeTransition fade(settings);
    auto task = fade.Open(panel.record);
    At(0.125);
    EXPECT_NEAR(panel.Alpha(), 0.0f, 0.01);
    At(0.25);
    EXPECT_NEAR(panel.Alpha(), 0.5f, 0.01);
    At(0.375);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(AnimatedTransitionsTest, ASynchronicityOfZeroWaitsWithTheSmallestPositiveValue) {
    testsupport::ScopedLogCapture capture;
    settings->_synchronicity = 0;
    framework::FadeTransition fade(settings);
    auto task = fade.Open(panel.record);
    EXPECT_TRUE(capture->Contains("Window settings synchronicity 0 is not above 0"));
    At(5);
    EXPECT_EQ(panel.Alpha(), 0.0f);
    EXPECT_FALSE(task.IsCompleted());
    // A close is not divided and runs as ever.
    auto closing = fade.Close(panel.record);
    EXPECT_FALSE(std::isnan(panel.Alpha()));
    platform::Tweens::KillAll();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(closing.IsCompleted());
}

TEST_F(AnimatedTransitionsTest, BounceOpenStaysHiddenThenScalesUpFromAThird) {
    settings->_bouncedOpen = {0.6f, platform::Ease::Linear};
    framework::BouncedTransition bounce(settings);
    auto task = bounce.Open(panel.record);
    EXPECT_EQ(panel.mediator->activations, std::vector<bool>{false});
    EXPECT_FALSE(panel.mediator->IsActive());
    EXPECT_FLOAT_EQ(panel.Scale(), 0.3f);
    At(0.296875);
    EXPECT_FALSE(panel.mediator->IsActive());
    At(0.3125);
    EXPECT_TRUE(panel.mediator->IsActive());
    EXPECT_NEAR(panel.Scale(), 0.3f + 0.7f * (0.0125f / 0.3f), 0.01);
    At(0.59375);
    EXPECT_FALSE(task.IsCompleted());
    At(0.609375);
    EXPECT_FLOAT_EQ(panel.Scale(), 1.0f);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(panel.mediator->activations, (std::vector<bool>{false, true}));
}

TEST_F(AnimatedTransitionsTest, BounceCloseScalesDownThenHides) {
    settings->_bouncedClose = {0.5f, platform::Ease::Linear};
    framework::BouncedTransition bounce(settings);
    auto task = bounce.Close(panel.record);
    At(0.125);
    EXPECT_NEAR(panel.Scale(), 0.65f, 0.01);
    EXPECT_TRUE(panel.mediator->IsActive());
    At(0.25);
    EXPECT_FLOAT_EQ(panel.Scale(), 0.3f);
    EXPECT_FALSE(panel.mediator->IsActive());
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(AnimatedTransitionsTest, BounceWithDefaultSettingsCompletesAtTheFirstFrame) {
    framework::BouncedTransition bounce(settings);
    auto open = bounce.Open(panel.record);
    scope.Step();
    EXPECT_TRUE(open.IsCompletedSuccessfully());
    EXPECT_TRUE(panel.mediator->IsActive());
    EXPECT_FLOAT_EQ(panel.Scale(), 1.0f);
}

TEST_F(AnimatedTransitionsTest, ParallelFadeAndBounceEndWithTheLaterOne) {
    settings->_bouncedOpen = {0.75f, platform::Ease::Linear};
    framework::ParallelProxy both({std::make_shared<framework::FadeTransition>(settings),
                                   std::make_shared<framework::BouncedTransition>(settings)});
    auto task = both.Open(panel.record);
    At(0.5);
    EXPECT_EQ(panel.Alpha(), 1.0f);
    EXPECT_FALSE(task.IsCompleted());
    At(0.75);
    EXPECT_FLOAT_EQ(panel.Scale(), 1.0f);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(AnimatedTransitionsTest, ATweenEndedEarlyStillCompletesTheTransition) {
    settings->_bouncedClose = {1.0f, platform::Ease::Linear};
    framework::HorizontalTransition slide(settings);
    framework::FadeTransition fade(settings);
    framework::BouncedTransition bounce(settings);
    auto sliding = slide.Close(panel.record);
    auto fading = fade.Close(panel.record);
    auto bouncing = bounce.Close(panel.record);
    At(0.125);
    // The window goes while it animates: the tweens are ended, not completed.
    platform::SceneObject::Destroy(panel.view->Object());
    At(0.1875);
    EXPECT_TRUE(sliding.IsCompletedSuccessfully());
    EXPECT_TRUE(fading.IsCompletedSuccessfully());
    EXPECT_TRUE(bouncing.IsCompletedSuccessfully());
    EXPECT_EQ(panel.mediator->activations, std::vector<bool>{});

    Panel other(1080, 1920, "Other");
    auto killed = slide.Open(other.record);
    platform::Tweens::Kill(other.Motor());
    EXPECT_TRUE(killed.IsCompletedSuccessfully());
}

TEST_F(AnimatedTransitionsTest, TransitionsOfAGoneWindowCompleteAtOnce) {
    platform::SceneObject::DestroyImmediate(panel.view->Object());
    framework::HorizontalTransition slide(settings);
    framework::FadeTransition fade(settings);
    framework::BouncedTransition bounce(settings);
    for (IWindowTransition* t : std::vector<IWindowTransition*>{&slide, &fade, &bounce}) {
        EXPECT_TRUE(t->Open(panel.record).IsCompletedSuccessfully());
        EXPECT_TRUE(t->Close(panel.record).IsCompletedSuccessfully());
    }
}

TEST_F(AnimatedTransitionsTest, ATransitionBuiltWithoutSettingsFailsWhenItRuns) {
    framework::FadeTransition fade(nullptr);
    EXPECT_THROW(static_cast<void>(fade.Open(panel.record)), platform::NullReferenceException);
    framework::VerticalTransition slide(nullptr);
    EXPECT_THROW(static_cast<void>(slide.Close(panel.record)), platform::NullReferenceException);
}

// The asynchronous manager over a slide: both windows move at once and the new
// one takes input once both have arrived.
TEST_F(AnimatedTransitionsTest, TheAsynchronousManagerAwaitsItsTransitions) {
    auto log = std::make_shared<windowtest::CallLog>();
    auto factory = std::make_shared<windowtest::FakeWindowFactory>(log);
    auto slide = std::make_shared<framework::HorizontalTransition>(settings);
    framework::WindowsManagerAsync manager(factory, nullptr, settings, slide, slide);
    auto first = manager.OpenWindowOnTopAsync<windowtest::MediatorA>();
    At(0.5);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    auto a = first.Result();

    played = 0;
    auto second = manager.OpenWindowOnTopAsync<windowtest::MediatorB>();
    At(0.25);
    auto* viewA = a->View();
    std::shared_ptr<windowtest::MediatorB> b;
    ASSERT_TRUE(manager.TryGetFirstWindow(b));
    EXPECT_NEAR(viewA->GetTransform().LocalPosition().x, -50, 0.01);
    EXPECT_NEAR(b->View()->GetTransform().LocalPosition().x, 50, 0.01);
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_FALSE(b->View()->group->BlocksRaycasts());
    At(0.5);
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_TRUE(b->View()->group->BlocksRaycasts());
    EXPECT_TRUE(a->IsActive());

    played = 0;
    auto closing = manager.CloseWindowAsync(b);
    At(0.25);
    EXPECT_FALSE(closing.IsCompleted());
    At(0.5);
    ASSERT_TRUE(closing.IsCompletedSuccessfully());
    EXPECT_TRUE(closing.Result());
    EXPECT_EQ(viewA->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_TRUE(viewA->group->BlocksRaycasts());
}

TEST_F(AnimatedTransitionsTest, ACloseOfAWindowDestroyedMidwayDoesNotWaitForEver) {
    auto log = std::make_shared<windowtest::CallLog>();
    auto factory = std::make_shared<windowtest::FakeWindowFactory>(log);
    auto fade = std::make_shared<framework::FadeTransition>(settings);
    framework::WindowsManagerAsync manager(factory, nullptr, settings, fade, fade);
    auto opened = manager.OpenWindow<windowtest::MediatorA>();
    auto closing = manager.CloseWindowAsync(opened);
    At(0.0625);
    platform::SceneObject::Destroy(opened->View()->Object());
    At(0.125);
    ASSERT_TRUE(closing.IsCompletedSuccessfully());
    EXPECT_TRUE(closing.Result());
}

}  // namespace
