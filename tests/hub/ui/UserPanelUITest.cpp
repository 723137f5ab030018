/*
 * Builds a tab bar under a UI root and checks what it reports, what it marks and how it switches
 * windows. Clicks arrive in `events` through the panel's click event, while Current() reads the
 * toggles themselves, so a test can tell a reported tap from a silent change of marks. Taps must
 * be reported; SetViewAsActive and SwitchTab must leave `events` empty.
 */
#include "hub/ui/UserPanelUI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hub/ui/UserPanelTemplate.h"
#include "platform/core/Exception.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/PointerDriver.h"
#include "tests/support/SceneScope.h"
#include "framework/windows/UIRootTemplate.h"

namespace {

using hub::UserPanelType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UserPanelUITest : public ::testing::Test {
protected:
    UserPanelUITest()
        : root(framework::UIRootTemplate::Build(nullptr)), panel(hub::UserPanelTemplate::Build(&root.GetTransform())) {
        panel.OnClickToPanel().Add([this](UserPanelType type, bool isOn) { events.emplace_back(type, isOn); });
        scope.Step();
    }

    // The tabs that are on, in bar order.
    std::vector<UserPanelType> Current() const {
        // The order is that of `_panels`, whatever order the tabs were marked in, so the expected
        // lists must follow the bar.
        std::vector<UserPanelType> on;
        for (const auto& entry : panel._panels)
            if (entry.toggle->IsOn()) on.push_back(entry.type);
        return on;
    }
    platform::Toggle& ToggleOf(UserPanelType type) const {
        for (const auto& entry : panel._panels)
            if (entry.type == type) return *entry.toggle;
        // Throwing makes a missing tab fail the test here, since a reference cannot stand for
        // "none".
        throw platform::KeyNotFoundException("no tab");
    }

    // Members are initialised in this order: the scope comes before the root, and the root before
    // the panel, which is built on the root's transform.
    testsupport::SceneScope scope;
    platform::SceneObject& root;
    hub::UserPanelUI& panel;
    std::vector<std::pair<UserPanelType, bool>> events;
};

TEST_F(UserPanelUITest, TheBarHasTheFourTabs) {
    std::vector<UserPanelType> types;
    for (const auto& entry : panel._panels) {
        ASSERT_TRUE(entry.toggle);
        types.push_back(entry.type);
    }
    EXPECT_THAT(types, ElementsAre(UserPanelType::Home, UserPanelType::Categories, UserPanelType::Community,
                                   UserPanelType::Settings));
}

TEST_F(UserPanelUITest, ATapOnATabReportsItsTypeAndTheToggleState) {
    platform::PointerDriver pointer(&scope.Frames());
    pointer.Tap(ToggleOf(UserPanelType::Community).Object());
    EXPECT_THAT(events, ElementsAre(std::pair{UserPanelType::Community, true}));
    // The second tap turns the same toggle off and is reported with false, so the flag is the
    // toggle's new state and not a sign that the tab was chosen.
    pointer.Tap(ToggleOf(UserPanelType::Community).Object());
    EXPECT_THAT(events, ElementsAre(std::pair{UserPanelType::Community, true}, std::pair{UserPanelType::Community, false}));
}

TEST_F(UserPanelUITest, MarkingTabsRaisesNoEvent) {
    panel.SetViewAsActive({UserPanelType::Home, UserPanelType::Settings});
    EXPECT_THAT(Current(), ElementsAre(UserPanelType::Home, UserPanelType::Settings));
    // An empty set clears both marks, which shows that a call replaces the earlier marks instead
    // of adding to them.
    panel.SetViewAsActive({});
    EXPECT_THAT(Current(), IsEmpty());
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(UserPanelUITest, ADestroyedBarHearsNoMoreTaps) {
    // Fetched before the bar is destroyed, because ToggleOf reads the panel's entries.
    auto& toggle = ToggleOf(UserPanelType::Home);
    platform::SceneObject::DestroyImmediate(panel);
    toggle.SetIsOn(true);
    EXPECT_THAT(events, IsEmpty());
}

// The rule of the four main windows, for each own tab and each tapped value.
TEST_F(UserPanelUITest, TheTabRuleClosesTheOwnWindowAndOpensExactlyTheTappedOne) {
    const UserPanelType owners[] = {UserPanelType::Home, UserPanelType::Settings, UserPanelType::Categories,
                                    UserPanelType::Community};
    const UserPanelType tapped[] = {UserPanelType::Unknown, UserPanelType::Home, UserPanelType::Settings,
                                    UserPanelType::Categories, UserPanelType::Community,
                                    static_cast<UserPanelType>(9)};
    for (const auto own : owners) {
        for (const auto tap : tapped) {
            SCOPED_TRACE(platform::ToString(own) + " window, tapped " + platform::ToString(tap));
            std::vector<std::string> calls;
            // Both tabs are marked first, as after a tap that switched a second toggle on. The
            // check of Current() below therefore proves that SwitchTab put the marks back to the
            // own tab, even in the rounds where it throws.
            panel.SetViewAsActive({own, tap});
            // Unknown needs its own test beside IsDefined; the cast value 9 is the one meant to
            // fail IsDefined.
            const bool known = tap != UserPanelType::Unknown && platform::IsDefined(tap);
            try {
                panel.SwitchTab(
                    own, tap, [&] { calls.push_back("close"); },
                    [&](UserPanelType type) { calls.push_back("open " + platform::ToString(type)); });
                // Reached only when SwitchTab returns, so together with the catch block it proves
                // that the unknown values throw and the known ones do not.
                EXPECT_TRUE(known);
            } catch (const platform::ArgumentOutOfRangeException& error) {
                EXPECT_FALSE(known);
                EXPECT_EQ(error.ParamName(), "panelType");
            }
            // From Home, a tap on Settings must close first and then open Settings, while a tap on
            // Home or on an unknown value must call neither function.
            if (tap == own || !known)
                EXPECT_THAT(calls, IsEmpty());
            else
                EXPECT_THAT(calls, ElementsAre("close", "open " + platform::ToString(tap)));
            EXPECT_THAT(Current(), ElementsAre(own));
        }
    }
    EXPECT_THAT(events, IsEmpty());
}

}  // namespace
