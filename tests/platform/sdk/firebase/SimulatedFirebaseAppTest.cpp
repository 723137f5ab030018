/*
 * Checks a simulated Firebase app and its analytics. The dependency check returns a task that
 * later frames complete, with a queued answer or else with Available. Creating the default app and
 * logging events take effect at once and can be read back from the objects, along with a log of
 * the calls made.
 */
#include "platform/sdk/firebase/SimulatedFirebaseApp.h"

#include <gtest/gtest.h>

#include "platform/engine/FrameDriver.h"
#include "platform/sdk/firebase/SimulatedFirebaseAnalytics.h"

namespace {

using platform::SimulatedAnswer;
using platform::firebase::DependencyStatus;

TEST(SimulatedFirebaseAppTest, TheDependencyCheckAnswersItsStatusAtALaterFrame) {
    platform::FrameDriver frames;
    platform::firebase::SimulatedFirebaseApp app;
    // Only one answer is queued, so the first check takes it and the second gets the default.
    app.Answers().Push("CheckAndFixDependencies", SimulatedAnswer::Failure(3, "missing", 2));
    auto missing = app.CheckAndFixDependenciesAsync();
    auto available = app.CheckAndFixDependenciesAsync();
    EXPECT_FALSE(missing.IsCompleted());
    frames.Step(3);
    ASSERT_TRUE(missing.IsCompleted());
    // A failure answer does not fault this task. Its code 3 comes back as an ordinary result, the
    // status UnavailableMissing.
    EXPECT_EQ(missing.Result(), DependencyStatus::UnavailableMissing);
    ASSERT_TRUE(available.IsCompleted());
    EXPECT_EQ(available.Result(), DependencyStatus::Available);
}

TEST(SimulatedFirebaseAppTest, TheDefaultAppIsMadeOnce) {
    platform::firebase::SimulatedFirebaseApp app;
    EXPECT_FALSE(app.HasDefaultInstance());
    EXPECT_EQ(app.DefaultInstance(), "[DEFAULT]");
    // Asks a second time on purpose; the call log must still show a single creation.
    app.DefaultInstance();
    EXPECT_TRUE(app.HasDefaultInstance());
    EXPECT_EQ(app.Calls(), std::vector<std::string>{"CreateDefaultApp"});
}

TEST(SimulatedFirebaseAnalyticsTest, KeepsTheLevelAndEveryEventWithItsParameters) {
    platform::firebase::SimulatedFirebaseAnalytics analytics;
    // No level is set until SetLogLevel has been called.
    EXPECT_FALSE(analytics.Level());
    analytics.SetLogLevel(platform::firebase::LogLevel::Warning);
    // The integer type is spelled out so that the parameter holds a 64-bit integer and not
    // whatever a plain -1 would convert to.
    analytics.LogEvent("GameLaunchStarted", {{"game_size", std::int64_t{-1}}});
    analytics.LogEvent("GameStarted", {{"elapsed_time", 1.5}, {"name", std::string("x")}});
    EXPECT_EQ(analytics.Level(), platform::firebase::LogLevel::Warning);
    ASSERT_EQ(analytics.Events().size(), 2u);
    // Builds the expected 1.5 in the parameter's own value type, so the held type is compared
    // along with the number.
    EXPECT_EQ(analytics.Events()[1].parameters[0].value, (decltype(analytics.Events()[1].parameters[0].value){1.5}));
    EXPECT_EQ(analytics.Calls(), (std::vector<std::string>{"SetLogLevel(Warning)", "LogEvent(GameLaunchStarted)",
                                                            "LogEvent(GameStarted)"}));
}

}  // namespace
