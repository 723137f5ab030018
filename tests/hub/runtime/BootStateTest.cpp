#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hub/analytics/PlayInstallReferrerManager.h"
#include "hub/runtime/BootState.h"
#include "hub/runtime/MenuState.h"
#include "hub/ui/BootHubWindowMediatorUI.h"
#include "hub/ui/LoadErrorWindowMediatorUI.h"
#include "platform/engine/Application.h"
#include "tests/hub/runtime/HubSceneFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace runtimetest {
namespace {

// One boot step that goes wrong, and the warning the failed boot writes.
struct BootFailure {
    const char* step;
    Step mode;
    const char* warning;
};

void PrintTo(const BootFailure& failure, std::ostream* out) { *out << failure.step << " " << StepName(failure.mode); }

class BootFailureTest : public HubSceneFixture, public ::testing::WithParamInterface<BootFailure> {
protected:
    StepControl<bool>* BoolStep(const std::string& name) {
        if (name == "server selection") return &selection->step;
        if (name == "categories") return &category->step;
        if (name == "catalog") return &catalog->step;
        return nullptr;
    }
    StepControl<void>* VoidStep(const std::string& name) {
        if (name == "remote configuration start") return &remote->sdkStep;
        if (name == "sign-up") return &auth->step;
        if (name == "ad network start") return &ads->sdkStep;
        return nullptr;
    }
    void SetMode(const std::string& name, Step mode) {
        if (auto* step = BoolStep(name)) step->mode = mode;
        if (auto* step = VoidStep(name)) step->mode = mode;
        if (name == "remote values") remote->valuesStep.mode = mode;
    }
};

TEST_P(BootFailureTest, AFailedStepOffersTheRetryAndTheRetryBootsAgain) {
    const auto& failure = GetParam();
    SetMode(failure.step, failure.mode);
    Start();
    scope.Step(5);
    EXPECT_TRUE(ActiveIs<hub::BootState>());
    EXPECT_THAT(OpenWindows(), ElementsAre("BootHubWindow", "LoadErrorWindow"));
    EXPECT_EQ(log->CountContaining(failure.warning), 1u);
    EXPECT_EQ(analytics->Count("StartSessionReport"), 0);

    SetMode(failure.step, Step::Succeed);
    conductor->Get<hub::LoadErrorWindowMediatorUI>()->ProceedButtonAction(hub::LoadErrorWindowAction::Retry);
    ASSERT_TRUE(RunUntilState<hub::MenuState>());
    scope.Step();
    EXPECT_THAT(OpenWindows(), ElementsAre("GameSelectionWindow"));
    EXPECT_THAT(Transitions(), ElementsAre("BootState", "BootState", "MenuState"));
    EXPECT_EQ(analytics->Count("StartSessionReport"), 1);
}

constexpr const char* BothFailed = "Hub Failed! IsCategory=False; IsCatalog=False";

INSTANTIATE_TEST_SUITE_P(
    EachStep, BootFailureTest,
    ::testing::Values(BootFailure{"server selection", Step::Throw, BothFailed},
                      BootFailure{"server selection", Step::Cancel, BothFailed},
                      BootFailure{"remote configuration start", Step::Throw, BothFailed},
                      BootFailure{"remote configuration start", Step::Cancel, BothFailed},
                      BootFailure{"sign-up", Step::Throw, BothFailed},
                      BootFailure{"remote values", Step::Throw, BothFailed},
                      BootFailure{"ad network start", Step::Throw, BothFailed},
                      BootFailure{"categories", Step::ReturnFalse, "Hub Failed! IsCategory=False; IsCatalog=True"},
                      BootFailure{"catalog", Step::ReturnFalse, "Hub Failed! IsCategory=True; IsCatalog=False"},
                      BootFailure{"categories", Step::Throw, BothFailed},
                      BootFailure{"catalog", Step::Cancel, BothFailed}));

class BootStateTest : public HubSceneFixture {};

TEST_F(BootStateTest, ABootReplacedMidStepEndsSilently) {
    selection->step.mode = Step::Hold;
    Start();
    auto first = selection->step.held;
    fsm->Boot();
    auto second = selection->step.held;
    ASSERT_NE(first, second);
    scope.Step();
    EXPECT_THAT(OpenWindows(), ElementsAre("BootHubWindow"));

    first->SetResult(true);
    scope.Step(5);
    EXPECT_EQ(remote->sdkStep.calls, 0) << "the replaced boot goes no further";
    EXPECT_TRUE(ActiveIs<hub::BootState>());
    second->SetResult(true);
    ASSERT_TRUE(RunUntilState<hub::MenuState>());
    EXPECT_EQ(remote->sdkStep.calls, 1);
    EXPECT_EQ(log->CountContaining("Hub Failed!"), 0u);
}

TEST_F(BootStateTest, EveryBootKeepsOneInstallReferrerObject) {
    Start();
    fsm->Boot();
    scope.Step();
    EXPECT_NE(hub::PlayInstallReferrerManager::Instance(), nullptr);
    EXPECT_EQ(platform::SceneObject::FindObjectsOfType<hub::PlayInstallReferrerManager>(true).size(), 1u);
}

TEST_F(BootStateTest, TheBootBarMovesByStage) {
    selection->step.mode = Step::Hold;
    Start();
    auto window = conductor->Get<hub::BootHubWindowMediatorUI>();
    scope.Frames().Advance(20.0);
    // Stage 1 after the slow fill, of a maximum of 4.
    EXPECT_NEAR(window->View()->_slider->Value(), 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(window->View()->_slider->MaxValue(), 4.0f);
}

}  // namespace
}  // namespace runtimetest
