/*
 * Follows a progress value from its source to the bar on screen. StagedProgress adds a reported
 * fraction to the current stage and hands the sum to a callback; the window tests make that
 * callback a fill request on a window, move the clock on and read the slider. The fills are tweens
 * that start from the bar's present value, so each expected number depends on the steps before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "hub/ui/BootHubWindowMediatorUI.h"
#include "hub/ui/GameLoadingWindowMediator.h"
#include "hub/ui/StagedProgress.h"
#include "platform/tween/Tweens.h"
#include "tests/hub/ui/HubWindowsFixture.h"

namespace {

using hub::StagedProgress;

TEST(StagedProgressTest, ReportsArriveAsStagePlusFraction) {
    struct Case {
        bool setStage;
        float value;
        float received;
    };
    // The rows run in order on one object, as each report builds on the stage left by an earlier
    // row: after stage 1, a report of 0.5 arrives as 1.5. The last row shows that a stage may also
    // go back.
    const Case cases[] = {
        {false, 0.25f, 0.25f}, {true, 1, 1}, {false, 0.5f, 1.5f}, {true, 2, 2}, {false, 1, 3}, {true, 0, 0},
    };
    std::vector<float> received;
    StagedProgress progress([&](float value) { received.push_back(value); });
    for (const auto& step : cases) {
        step.setStage ? progress.SetStage(step.value) : progress.Report(step.value);
        ASSERT_FALSE(received.empty());
        EXPECT_FLOAT_EQ(received.back(), step.received) << (step.setStage ? "SetStage " : "Report ") << step.value;
    }
    // One call per row: neither method may notify twice.
    EXPECT_EQ(received.size(), std::size(cases));
}

TEST(StagedProgressTest, WithoutAHandlerReportsGoNowhereButTheStageIsKept) {
    StagedProgress progress({});
    progress.Report(0.5f);
    progress.SetStage(3);
    EXPECT_FLOAT_EQ(progress.Stage(), 3);
}

class ProgressWindowsTest : public uitest::HubWindowsFixture {
protected:
    // Runs the manual clock on and reads the bar.
    float ValueAfter(double seconds, const platform::Slider& slider) {
        if (seconds > 0) scope.Frames().Advance(seconds);
        return slider.Value();
    }
};

// How the boot state drives its window, with the bar's value at each time.
TEST_F(ProgressWindowsTest, TheBootBarFollowsTheStagesAtTheChosenSpeed) {
    const auto window = conductor->OpenBootHub();
    const auto& slider = *window->View()->_slider;
    window->SetSliderMaxValue(4);
    // Chosen before the first stage is set, so the fills that follow take 10 s.
    window->SetSliderSlowSpeed();
    StagedProgress progress([window](float value) { window->SmoothFillSlider(value); });
    progress.SetStage(0);
    progress.SetStage(1);

    struct Step {
        std::optional<float> stage;  // SetStage before waiting
        std::optional<float> report;  // Report before waiting
        bool fast;                    // SetSliderFastSpeed after the stage
        double wait;
        float value;
    };
    // One continuous run, so rows cannot be reordered or dropped on their own. The fill is even:
    // 2.5 of 10 s covers a quarter of the distance.
    const Step steps[] = {
        {{}, {}, false, 5, 0.5f},     // the 10 s crawl towards 1, half way
        {{}, {}, false, 5, 1.0f},     // arrived
        {2, {}, false, 2.5, 1.25f},   // a quarter of the way from 1 to 2
        {3, {}, false, 10, 3.0f},     // from 1.25 to 3, taking the full 10 s again
        {4, 0.5f, true, 0.25, 3.75f}, // the catalog's report replaces the stage fill: 3 to 4.5 in 0.5 s
        {{}, {}, false, 0.25, 4.0f},  // above the maximum the bar is full
        {{}, 1.0f, false, 1, 4.0f},   // and stays full
    };
    for (const auto& step : steps) {
        // The order matters: the stage starts its fill at the old speed, then the speed changes,
        // and the report starts a new fill at the fast one. With stage 4 and report 0.5 the target
        // is 4.5, so 0.25 of 0.5 s brings the bar from 3 to 3.75.
        if (step.stage) progress.SetStage(*step.stage);
        if (step.fast) window->SetSliderFastSpeed();
        if (step.report) progress.Report(*step.report);
        EXPECT_NEAR(ValueAfter(step.wait, slider), step.value, 0.02f)
            << "stage " << progress.Stage() << " after " << step.wait << " s";
    }
    // Targets of 4.5 and 5 went past the maximum without raising it, and the fast speed stays set
    // for the later rows.
    EXPECT_FLOAT_EQ(slider.MaxValue(), 4);
    EXPECT_FLOAT_EQ(window->View()->SliderDuration(), 0.5f);
}

TEST_F(ProgressWindowsTest, TheLoadingBarFillsInOneSecondFromItsFloor) {
    const auto window = conductor->OpenGameLoading();
    const auto& slider = *window->View()->_slider;
    window->SetSliderMaxValue(2);
    StagedProgress progress([window](float value) { window->FillSlider(value); });
    progress.SetStage(0);
    // Stage 0 asks for 0, but the bar rests at a floor of about 0.039. The next fill starts there,
    // so half way to 1 is (0.039 + 1) / 2, about 0.52.
    EXPECT_NEAR(ValueAfter(1, slider), 0.039f, 0.001f);
    progress.Report(1);
    EXPECT_NEAR(ValueAfter(0.5, slider), 0.52f, 0.02f);
    EXPECT_NEAR(ValueAfter(0.5, slider), 1.0f, 0.001f);
    progress.SetStage(1);
    progress.Report(0.5f);
    EXPECT_NEAR(ValueAfter(1, slider), 1.5f, 0.001f);
}

TEST_F(ProgressWindowsTest, StopSliderHoldsTheBarWhereItIsAndIsHarmlessWhenIdle) {
    const auto window = conductor->OpenBootHub();
    const auto& slider = *window->View()->_slider;
    window->SetSliderMaxValue(4);
    window->StopSlider();
    window->SmoothFillSlider(2);
    // No speed was chosen, and 0.25 s brings the bar half way from 0 to 2, so the fill takes about
    // 0.5 s by default.
    const float halfWay = ValueAfter(0.25, slider);
    EXPECT_NEAR(halfWay, 1.0f, 0.1f);
    window->StopSlider();
    // Exact equality with the stopped value: a full second later the bar must not have moved at
    // all.
    EXPECT_FLOAT_EQ(ValueAfter(1, slider), halfWay);
    EXPECT_FALSE(window->View()->SliderTween().IsActive());
}

TEST_F(ProgressWindowsTest, AReportAfterTheWindowClosedReachesNothing) {
    const auto window = conductor->OpenBootHub();
    StagedProgress progress([window](float value) { window->SmoothFillSlider(value); });
    progress.SetStage(1);
    scope.Step();
    conductor->Close(window);
    scope.Step();
    // Closing has to end the running fill, or its tween would go on working on a slider that is
    // gone.
    EXPECT_EQ(platform::Tweens::TotalActiveTweens(), 0);
    // The window object outlives its view, and the callback still holds it. The calls below
    // therefore reach an object without a view and must neither crash nor start a tween.
    EXPECT_EQ(window->View(), nullptr);
    progress.Report(0.5f);
    window->SetSliderMaxValue(2);
    window->StopSlider();
    scope.Step();
    EXPECT_EQ(platform::Tweens::TotalActiveTweens(), 0);
}

}  // namespace
