/*
 * Opens the error, no-internet and rate-us dialogs, taps their buttons and checks both the effect
 * and the windows that remain. A tap reaches the dialog's mediator, which runs its action and
 * closes its window, and the order of those two steps is part of what is tested. The review flow
 * outlives its dialog, so those tests run frames after the tap and then read the recorded launches
 * and log lines. Actions outside the accepted values must throw and change nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hub/ui/LoadErrorWindowMediatorUI.h"
#include "hub/ui/NoInternetWindowMediatorUI.h"
#include "hub/ui/RateUsWindowMediatorUI.h"
#include "hub/ui/WebViewGameWindowMediatorUI.h"
#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "tests/hub/ui/HubWindowsFixture.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using hub::LoadErrorWindowMediatorUI;
using hub::NoInternetWindowMediatorUI;
using hub::RateUsWindowMediatorUI;
using platform::ReviewErrorCode;
using platform::ReviewReply;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DialogWindowsTest : public uitest::HubWindowsFixture {
protected:
    // Also keeps the mediator in `loadError`, so the returned reference stays valid after the
    // window closes, until that member is reset or replaced.
    LoadErrorWindowMediatorUI& OpenLoadError(std::function<void()> retry) {
        conductor->OpenLoadError(std::move(retry));
        loadError = conductor->Get<LoadErrorWindowMediatorUI>();
        return *loadError;
    }
    void TapIn(const framework::WindowUI* view, const std::string& button) {
        // A failed assertion leaves this helper alone, before the null view is used; the calling
        // test goes on, marked as failed.
        ASSERT_NE(view, nullptr);
        Tap(Find(view->Object(), button));
    }

    std::shared_ptr<LoadErrorWindowMediatorUI> loadError;
};

TEST_F(DialogWindowsTest, RetryRunsOnceThenTheWindowClosesItself) {
    // A second window lies underneath, so the check below shows that the retry closes its own
    // window and not whatever is open.
    conductor->OpenBootHub();
    int retries = 0;
    OpenLoadError([&] { ++retries; });
    TapIn(loadError->View(), "RetryButton");
    EXPECT_EQ(retries, 1);
    EXPECT_THAT(OpenWindows(), ElementsAre("BootHubWindow"));
    // The mediator gives up its view on closing. This can be read because the fixture still holds
    // the mediator.
    EXPECT_EQ(loadError->View(), nullptr);
}

// A boot retry leaves the boot state, which closes the error window from inside
// the handler; the handler finishes and its own close only warns.
TEST_F(DialogWindowsTest, ARetryThatClosesTheWindowItselfStillFinishes) {
    int retries = 0;
    OpenLoadError([&] {
        ++retries;
        conductor->CloseIfExist<LoadErrorWindowMediatorUI>();
    });
    // The view is fetched and a weak pointer kept before the fixture drops its share. From then on
    // this test does not keep the mediator alive, so closing it inside the retry also tests that
    // it survives until its handler returns.
    std::weak_ptr<LoadErrorWindowMediatorUI> watched = loadError;
    auto* view = loadError->View();
    loadError.reset();
    testsupport::ScopedLogCapture log;
    TapIn(view, "RetryButton");
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(log->CountContaining("No LoadErrorWindowMediatorUI window found to close"), 1u);
    // Once the handler has returned, nothing may hold the mediator any longer.
    EXPECT_TRUE(watched.expired());
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

TEST_F(DialogWindowsTest, WithoutARetryTheButtonOnlyCloses) {
    // The action is an empty function, and calling one throws, so the handler has to check it
    // before the call.
    OpenLoadError({});
    TapIn(loadError->View(), "RetryButton");
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

TEST_F(DialogWindowsTest, TextsCanBeReplacedAfterOpening) {
    auto& window = OpenLoadError({});
    window.OverrideTexts("The page could not be loaded.", "Again");
    EXPECT_EQ(window.View()->_description->Text(), "The page could not be loaded.");
    EXPECT_EQ(window.View()->_buttonText->Text(), "Again");
    int replaced = 0;
    // Replaces the empty action given at opening, so the handler must read the action at the tap
    // and not keep the first one.
    window.SetRetryAction([&] { ++replaced; });
    TapIn(window.View(), "RetryButton");
    EXPECT_EQ(replaced, 1);
}

TEST_F(DialogWindowsTest, RefreshBootsAgainOnlyWithANetwork) {
    conductor->OpenNoInternet();
    const auto window = conductor->Get<NoInternetWindowMediatorUI>();
    // Offline, the tap must neither boot nor close the window, which leaves the button there for
    // another try.
    network->online = false;
    TapIn(window->View(), "RefreshButton");
    EXPECT_EQ(boot->boots, 0);
    EXPECT_THAT(OpenWindows(), ElementsAre("NoInternetWindow"));

    network->online = true;
    std::vector<std::string> openAtBoot;
    // Looks at the window at the moment of booting, which proves that it closes first. The list
    // stays empty if no boot happens, so a missing boot cannot pass as "closed".
    boot->onBoot = [&] { openAtBoot = {conductor->Has<NoInternetWindowMediatorUI>() ? "open" : "closed"}; };
    TapIn(window->View(), "RefreshButton");
    EXPECT_EQ(boot->boots, 1);
    EXPECT_THAT(openAtBoot, ElementsAre("closed"));
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

TEST_F(DialogWindowsTest, LaterClosesAndAsksForNoReview) {
    conductor->OpenRateUs();
    TapIn(conductor->Get<RateUsWindowMediatorUI>()->View(), "LaterButton");
    EXPECT_THAT(OpenWindows(), IsEmpty());
    // Gives a request that starts late the time to show up before the count is checked.
    scope.Frames().Advance(1);
    EXPECT_EQ(review->RequestCount(), 0);
}

TEST_F(DialogWindowsTest, RateClosesAtOnceWhileTheReviewFlowGoesOn) {
    // The answer takes five frames, so right after the tap the request has been made but nothing
    // launched. The ten steps below are enough to finish the flow.
    review->EnqueueRequest(ReviewReply::Success().AfterFrames(5));
    conductor->OpenRateUs();
    testsupport::ScopedLogCapture log;
    TapIn(conductor->Get<RateUsWindowMediatorUI>()->View(), "RateButton");
    EXPECT_FALSE(conductor->Has<RateUsWindowMediatorUI>());
    EXPECT_EQ(review->RequestCount(), 1);
    EXPECT_TRUE(review->Launches().empty());
    scope.Step(10);
    EXPECT_EQ(review->Launches().size(), 1u);
    EXPECT_EQ(log->CountContaining("[In-App Review]"), 1u);
}

// Each outcome of the two review steps and the one line it leaves.
TEST_F(DialogWindowsTest, TheReviewFlowLogsEachOutcome) {
    // The successful flow writes one entry that covers both steps, line breaks included, so it is
    // compared as a whole.
    const std::string summary =
        "[In-App Review]\n--- RequestReviewFlow ---\n- Error: NoError\n- Successful: True\n"
        "--- LaunchReviewFlow ---\n- Error: NoError\n- Successful: True\n";
    struct Case {
        ReviewReply request;
        ReviewReply launch;
        platform::LogType type;
        std::string line;
        // Zero when the request fails or returns no info, because the launch step is then never
        // reached.
        std::size_t launches;
    };
    const Case cases[] = {
        {ReviewReply::Failed(ReviewErrorCode::ErrorRequestingFlow), {}, platform::LogType::Error,
         "[Review] Failed to request review flow: ErrorRequestingFlow", 0},
        {ReviewReply::Failed(ReviewErrorCode::PlayStoreNotFound), {}, platform::LogType::Error,
         "[Review] Failed to request review flow: PlayStoreNotFound", 0},
        {ReviewReply::NoInfo(), {}, platform::LogType::Error,
         "[Review] playReviewInfo is null after successful request.", 0},
        {ReviewReply::Success(), ReviewReply::Failed(ReviewErrorCode::ErrorLaunchingFlow), platform::LogType::Error,
         "[Review] Failed to launch review flow: ErrorLaunchingFlow", 1},
        {ReviewReply::Success(), ReviewReply::Failed(ReviewErrorCode::PlayStoreNotFound), platform::LogType::Error,
         "[Review] Failed to launch review flow: PlayStoreNotFound", 1},
        {ReviewReply::Success().AfterFrames(2), ReviewReply::Success().AfterSeconds(0.5), platform::LogType::Log,
         summary, 1},
    };
    std::size_t launchesBefore = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.line);
        review->EnqueueRequest(each.request);
        // A launch reply is queued only if the flow gets that far; an unused one would stay in the
        // queue and answer a later case.
        if (each.launches > 0) review->EnqueueLaunch(each.launch);
        conductor->OpenRateUs();
        testsupport::ScopedLogCapture log;
        TapIn(conductor->Get<RateUsWindowMediatorUI>()->View(), "RateButton");
        // Long enough for the slowest case, which waits two frames for the request and half a
        // second for the launch.
        scope.Frames().Advance(1);
        std::vector<platform::LogEntry> review_lines;
        // Keeps just the review lines, since opening and closing the dialog may log as well.
        // Exactly one must remain.
        for (const auto& entry : log->Entries())
            if (entry.text.starts_with("[Review]") || entry.text.starts_with("[In-App Review]"))
                review_lines.push_back(entry);
        ASSERT_EQ(review_lines.size(), 1u);
        EXPECT_EQ(review_lines[0].text, each.line);
        EXPECT_EQ(review_lines[0].type, each.type);
        // The launch list grows across the cases, so the difference is compared: the fifth case
        // goes from 1 to 2 and counts as one.
        EXPECT_EQ(review->Launches().size() - launchesBefore, each.launches);
        launchesBefore = review->Launches().size();
    }
}

// Every window's handler refuses the values it does not take, naming "action".
TEST_F(DialogWindowsTest, AnUnknownActionIsOutOfRangeNamingTheParameter) {
    conductor->OpenLoadError({});
    conductor->OpenNoInternet();
    conductor->OpenRateUs();
    const auto frame = conductor->OpenWebViewGame();
    const std::vector<std::pair<std::string, std::function<void()>>> handlers = {
        {"LoadErrorWindowAction",
         [&] { conductor->Get<LoadErrorWindowMediatorUI>()->ProceedButtonAction(hub::LoadErrorWindowAction::Unknown); }},
        {"NoInternetWindowAction",
         [&] {
             conductor->Get<NoInternetWindowMediatorUI>()->ProceedButtonAction(hub::NoInternetWindowAction::Unknown);
         }},
        {"RateUsWindowAction",
         [&] { conductor->Get<RateUsWindowMediatorUI>()->ProceedButtonAction(hub::RateUsWindowAction::Unknown); }},
        {"RateUsWindowAction 7",
         [&] {
             // The cast gives a value that the message must show as the number 7, not as a name.
             conductor->Get<RateUsWindowMediatorUI>()->ProceedButtonAction(static_cast<hub::RateUsWindowAction>(7));
         }},
        {"WebViewGameWindowAction",
         [&] { frame->ProceedButtonAction(hub::WebViewGameWindowAction::Unknown); }},
    };
    for (const auto& [name, handler] : handlers) {
        SCOPED_TRACE(name);
        try {
            handler();
            // Does not end the test, so the remaining handlers are still tried after one that
            // accepts its value.
            ADD_FAILURE() << "accepted";
        } catch (const platform::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "action");
            const std::string value = name.ends_with("7") ? "7" : "Unknown";
            EXPECT_THAT(error.Message(), ::testing::HasSubstr("Actual value was " + value + "."));
        }
    }
    // A refused action has no side effects: the four windows stay open in the order they were
    // opened, with no boot and no review request.
    EXPECT_THAT(OpenWindows(), ElementsAre("LoadErrorWindow", "NoInternetWindow", "RateUsWindow", "WebViewGameWindow"));
    EXPECT_EQ(boot->boots, 0);
    EXPECT_EQ(review->RequestCount(), 0);
}

}  // namespace
