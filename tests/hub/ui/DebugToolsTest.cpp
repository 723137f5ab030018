/*
 * Drives the hidden debug buttons and the debug window through the window fixture and checks what
 * they leave behind: open windows, log lines, orientation resets and calls recorded by a watched
 * game. A button counts its clicks and runs its feature when the count meets its threshold, so
 * most tests lower the threshold to 1 before the first click. Features that act on a game find it
 * through the provider, which is empty until BindGame is called. The spy feature also answers to
 * the touch count, which is global input state and is therefore reset when a test ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bridge/GameHubCommand.h"
#include "hub/catalog/GamePreviewModel.h"
#include "hub/ui/AuthenticationWindowMediatorUI.h"
#include "hub/ui/DebugWindowMediatorUI.h"
#include "hub/ui/GameLoadingWindowMediator.h"
#include "hub/ui/HiddenDebugButtons.h"
#include "hub/ui/RateUsWindowMediatorUI.h"
#include "hub/ui/debug/DebuggerButtonUI.h"
#include "hub/ui/debug/WebViewEditorCloseDebugButtonUI.h"
#include "hub/ui/debug/WebViewSpyOnLoadDebugButtonUI.h"
#include "platform/core/Exception.h"
#include "platform/di/InjectContext.h"
#include "platform/engine/Input.h"
#include "platform/scene/Resources.h"
#include "tests/hub/ui/ToolWindowsFixture.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A hidden button whose feature only counts.
class CountingDebugButton final : public hub::DebuggerButtonUI {
public:
    // Holds the click number of each firing instead of a bare total, so a test can tell which
    // clicks fired.
    std::vector<int> firedAt;

protected:
    // The counter already includes the current click here: with a threshold of 1 the first entry
    // is 1, not 0.
    void ProcessDebugFeature() override { firedAt.push_back(ClickCounter()); }
};

// A hosted game that records what the debug buttons ask of it.
class WatchedWebGame final : public hub::IWebGame, public hub::IDebugWebGame {
public:
    // The calls with empty bodies are the ones these tests do not look at; the two that record are
    // DebugSpyOnLoad and SimulateReceiveCommandFromGame.
    void SendToGame(Quorvane::GameHubCommand, const std::string&) override {}
    void Close() override {}
    platform::Event<>& OnPluginStarted() override { return started; }
    platform::Event<Quorvane::GameHubCommand, const std::optional<std::string>&>& OnReceiveEvent() override {
        return command;
    }
    platform::Event<float>& OnProgressValue() override { return progress; }
    platform::Event<int, const std::string&>& OnLog() override { return log; }
    void DebugEnable() override {}
    void DebugSpyOnLoad(float alpha) override { spyAlphas.push_back(alpha); }
    void DebugSetActiveToolbar(bool) override {}
    void SimulateReceiveCommandFromGame(Quorvane::GameHubCommand sent, const std::optional<std::string>& values) override {
        // Stores its own copy of the optional text, because the argument is a reference that may
        // not outlive the call.
        simulated.emplace_back(sent, values);
    }

    // One entry per call, so the size is the number of spy requests and the values are their
    // alphas.
    std::vector<float> spyAlphas;
    std::vector<std::pair<Quorvane::GameHubCommand, std::optional<std::string>>> simulated;

private:
    platform::Event<> started;
    platform::Event<Quorvane::GameHubCommand, const std::optional<std::string>&> command;
    platform::Event<float> progress;
    platform::Event<int, const std::string&> log;
};

class DebugToolsTest : public uitest::ToolWindowsFixture {
protected:
    // The touch count is static and outlives the fixture. Resetting it here, not at the end of a
    // test body, also covers a test that a failed ASSERT ends early; otherwise six fingers would
    // still be down in the next test.
    ~DebugToolsTest() override { platform::Input::SetTouchCount(0); }

    // The hidden button of `key`, built and injected as a window template's would be.
    template <typename TButton>
    TButton& Hidden(std::string_view key) {
        // The template behind `key` has to carry a TButton, since the component pointer is
        // dereferenced at the end. Injection comes before the frame step, so the button has its
        // dependencies when that frame runs.
        auto* holder = platform::Resources::Instantiate(key);
        platform::InjectContext(container).InjectTree(*holder);
        auto* button = holder->GetComponent<TButton>();
        scope.Step();
        return *button;
    }
    void BindGame() {
        // The same object is passed twice; it implements both game interfaces, so requests made
        // through either one end up in the same record.
        provider->Bind(game, game, std::make_shared<hub::GamePreviewModel>());
    }

    // Made anew with each test's fixture, so both records start empty. It stays unknown to the
    // buttons until BindGame.
    std::shared_ptr<WatchedWebGame> game = std::make_shared<WatchedWebGame>();
};

// Clicks 1 to 45 that are multiples of `step`.
std::vector<int> Every(int step) {
    std::vector<int> clicks;
    // `step` must be positive: with zero or a negative value the loop variable would never pass
    // 45. Every(5) gives the nine clicks 5, 10, up to 45.
    for (int click = step; click <= 45; click += step) clicks.push_back(click);
    return clicks;
}

TEST_F(DebugToolsTest, TheClickThresholdDecidesWhichClicksFire) {
    struct Case {
        int threshold;
        std::vector<int> fired;
    };
    // The sign of the threshold does not matter: -1 fires like 1 and -5 like 5. Zero never fires,
    // though the clicks are still counted. 44 fires once, because its next multiple, 88, lies
    // beyond the 45 clicks made.
    const std::vector<Case> cases{{15, {15, 30, 45}}, {1, Every(1)}, {-1, Every(1)},
                                  {0, {}},            {-5, Every(5)}, {44, {44}}};
    for (const auto& [threshold, fired] : cases) {
        // Each case gets a new button, so its count starts from zero and no earlier threshold has
        // had an effect on it.
        auto& object = platform::SceneObject::Create("Hidden");
        auto& button = object.AddComponent<CountingDebugButton>();
        button._countClickToActivate = threshold;
        for (int click = 0; click < 45; ++click) button.OnClickToShowDebugger();
        EXPECT_EQ(button.firedAt, fired) << "threshold " << threshold;
        EXPECT_EQ(button.ClickCounter(), 45);
    }
}

TEST_F(DebugToolsTest, TheDefaultThresholdCountsRealTapsOnTheHiddenCorner) {
    conductor->OpenAuthRoot();
    auto account = conductor->Get<hub::AuthenticationWindowMediatorUI>();
    scope.Step();
    auto& corner = Find(account->View()->Object(), "DebugCorner");
    // Fourteen taps stay one short of the default threshold, so the window must still be closed
    // after them.
    for (int tap = 0; tap < 14; ++tap) Tap(corner);
    EXPECT_FALSE(conductor->Has<hub::DebugWindowMediatorUI>());
    // The capture starts after the first fourteen taps, so the lines counted below belong to the
    // fifteenth alone.
    testsupport::ScopedLogCapture log;
    Tap(corner);
    EXPECT_TRUE(conductor->Has<hub::DebugWindowMediatorUI>());
    EXPECT_EQ(log->CountContaining("Open Debug Window"), 1u);
    EXPECT_EQ(log->CountContaining("HubDebug"), 1u);
}

TEST_F(DebugToolsTest, TheAdsButtonOpensTheNetworksDebugger) {
    auto& button = Hidden<hub::DebuggerButtonUI>(hub::HiddenDebugButtons::AdsDebugKey);
    button._countClickToActivate = 1;
    testsupport::ScopedLogCapture log;
    button.OnClickToShowDebugger();
    EXPECT_EQ(ads->debuggerShown, 1);
    EXPECT_EQ(log->CountContaining("[HubDebug] Ads Show Debugger"), 1u);
}

TEST_F(DebugToolsTest, TheRateUsButtonOpensOneRateUsWindow) {
    auto& button = Hidden<hub::DebuggerButtonUI>(hub::HiddenDebugButtons::RateUsDebugKey);
    button._countClickToActivate = 1;
    testsupport::ScopedLogCapture log;
    button.OnClickToShowDebugger();
    EXPECT_EQ(log->CountContaining("Open Rate Us: Success"), 1u);
    // The first window is still open, so this click reports a failure and must not stack a second
    // window. The list size below proves that, which a plain Has check could not.
    button.OnClickToShowDebugger();
    EXPECT_EQ(log->CountContaining("Open Rate Us: Fail"), 1u);
    std::vector<std::shared_ptr<hub::RateUsWindowMediatorUI>> open;
    EXPECT_TRUE(conductor->TryGetExists(open));
    EXPECT_EQ(open.size(), 1u);
}

TEST_F(DebugToolsTest, SpyOnLoadNeedsARunningGame) {
    auto& button = Hidden<hub::DebuggerButtonUI>(hub::HiddenDebugButtons::SpyOnLoadKey);
    button._countClickToActivate = 1;
    testsupport::ScopedLogCapture log;
    // No game is bound yet, so the feature can only log that it failed; it must not throw or
    // record anything.
    button.OnClickToShowDebugger();
    EXPECT_EQ(log->CountContaining("Spy on load failed"), 1u);
    BindGame();
    button.OnClickToShowDebugger();
    EXPECT_THAT(game->spyAlphas, ElementsAre(0.7f));
    // Two, because the text is also part of the earlier "Spy on load failed" line: one match from
    // the failure and one from the success.
    EXPECT_EQ(log->CountContaining("Spy on load"), 2u);
}

TEST_F(DebugToolsTest, SixFingersSpyEveryFrameWhileTheyStay) {
    // The returned button is not needed. It stays in the scene and reacts to the touch count
    // during frame updates, without a click.
    Hidden<hub::DebuggerButtonUI>(hub::HiddenDebugButtons::SpyOnLoadKey);
    BindGame();
    // Five and seven sit on either side of six, so this rules out both "at least six" and "at most
    // six".
    for (const int fingers : {5, 7}) {
        platform::Input::SetTouchCount(fingers);
        scope.Step(3);
        EXPECT_THAT(game->spyAlphas, IsEmpty()) << fingers << " fingers";
    }
    platform::Input::SetTouchCount(6);
    // Four frames with six fingers down give four calls: the gesture repeats while it is held and
    // does not fire just once on touch.
    scope.Step(4);
    EXPECT_THAT(game->spyAlphas, ElementsAre(0.7f, 0.7f, 0.7f, 0.7f));
    platform::Input::SetTouchCount(0);
    scope.Step(2);
    EXPECT_EQ(game->spyAlphas.size(), 4u);
}

TEST_F(DebugToolsTest, TheGameLoadingWindowCarriesTheSpyButton) {
    conductor->OpenGameLoading();
    scope.Step();
    // The game is bound after the window has opened, so the button inside it has to pick up a game
    // that arrives later.
    BindGame();
    platform::Input::SetTouchCount(6);
    scope.Step();
    EXPECT_THAT(game->spyAlphas, ElementsAre(0.7f));
}

TEST_F(DebugToolsTest, TheEditorCloseButtonIsHiddenAndClosesWhatIsOpen) {
    auto& button = Hidden<hub::WebViewEditorCloseDebugButtonUI>(hub::HiddenDebugButtons::EditorCloseKey);
    EXPECT_FALSE(button.Object().ActiveSelf()) << "only the editor shows it";

    // The button's object is inactive, so the feature is called directly instead of through taps.
    button.ProcessDebugFeature();
    EXPECT_EQ(orientation->defaults, 1) << "with nothing open only the orientation returns";

    conductor->OpenGameLoading();
    // With a loading window open and no game bound, the feature closes that window and resets the
    // orientation once more, from 1 to 2.
    button.ProcessDebugFeature();
    EXPECT_EQ(orientation->defaults, 2);
    EXPECT_FALSE(conductor->Has<hub::GameLoadingWindowMediator>());

    BindGame();
    // With a game bound, the feature sends the game a close command without a value and leaves the
    // orientation alone, so the count below stays at 2.
    button.ProcessDebugFeature();
    ASSERT_EQ(game->simulated.size(), 1u);
    EXPECT_EQ(game->simulated[0].first, Quorvane::GameHubCommand::CloseGame);
    EXPECT_EQ(game->simulated[0].second, std::nullopt);
    EXPECT_EQ(orientation->defaults, 2);
}

TEST_F(DebugToolsTest, TheDebugWindowListsTheRemoteValuesInOrder) {
    remoteConfig->values->IsAdEnabled.Parse("false");
    // The values are published before the window opens. The next test skips this step and gets the
    // not-loaded text instead.
    remoteConfig->built = remoteConfig->values;
    conductor->OpenDebugWindow();
    auto window = conductor->Get<hub::DebugWindowMediatorUI>();
    std::string expected;
    // The expected text is built from the same list, one "key=value" line per entry, so a change
    // of order or a lost entry shows up.
    for (const auto* value : remoteConfig->values->GetRemoteValues())
        expected += value->Key() + "=" + value->ValueText() + "\n";
    const auto& listing = window->View()->_configValue->Text();
    EXPECT_EQ(listing, expected);
    // rfind with position 0 can match only at the very start, so this is a starts-with check. The
    // literal lines here pin the actual wording, which the derived text above cannot do: "false"
    // was parsed, yet the listing must say "False".
    EXPECT_EQ(listing.rfind("ad_delay=60\n", 0), 0u) << listing;
    EXPECT_NE(listing.find("is_ad_enabled=False\n"), std::string::npos) << listing;
    EXPECT_EQ(hub::DebugWindowMediatorUI::GetValueAsString(nullptr), "parse_error");

    Tap(Find(window->View()->Object(), "CloseButton"));
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

TEST_F(DebugToolsTest, BeforeAnyRemoteValuesTheDebugWindowSaysSo) {
    conductor->OpenDebugWindow();
    auto window = conductor->Get<hub::DebugWindowMediatorUI>();
    EXPECT_EQ(window->View()->_configValue->Text(), hub::DebugWindowMediatorUI::NotLoadedText);
    try {
        window->ProcessClickWindowButton(hub::DebugWindowAction::Unknown);
        // FAIL returns from the test and does not throw, so the catch below cannot swallow it.
        FAIL() << "no error";
    } catch (const platform::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "action");
    }
}

}  // namespace
