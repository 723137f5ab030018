/*
 * Drives the debug tab bar directly and compares each tab's width, icon height and name opacity
 * with the chosen or the resting look. A change can be immediate or smooth; for smooth ones the
 * tests stop the clock part way, then let it finish. Sprites switch at the start of a change while
 * sizes follow over time, so the two are checked separately where they differ. Taps go through the
 * pointer and come back as an event, without switching the tab.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/windows/UIRootTemplate.h"
#include "hub/ui/debug/ControlPanelSwitcher.h"
#include "hub/ui/debug/ControlPanelSwitcherTemplate.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/PointerDriver.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using hub::PanelType;

// The debug panels' tab bar with the default sizes and timing.
class TabSwitcherTest : public ::testing::Test {
protected:
    TabSwitcherTest() {
        platform::Screen::SetResolution(1080, 1920);
        // The root comes first because the bar is built under its transform. Assigning {} puts the
        // settings at their defaults, which the expected sizes in these tests rely on, and the
        // step gives the layout a frame to settle.
        auto* root = platform::Resources::Instantiate(framework::UIRootTemplate::Key);
        bar = &hub::ControlPanelSwitcherTemplate::BuildBar(&root->GetTransform());
        config()._settings = {};
        scope.Step();
    }

    hub::SwitcherConfiguration<PanelType>& config() { return bar->_switcherConfiguration; }
    // The three values that move during a smooth change. Chosen tabs rest at 200, 5 and 1, the
    // others at 106, -1 and 0.
    struct Look {
        float width;
        float iconY;
        float nameAlpha;
    };
    Look LookOf(PanelType type) {
        // The result is used directly, so the type must be in the list. ExpectChosen takes its
        // types from the list itself and so meets this.
        auto* tab = config().GetTabByType(type);
        return {tab->_root->SizeDelta().x, tab->_icon->LocalPosition().y, tab->_canvasGroupText->Alpha()};
    }
    // The sizes of the chosen look, and its pictures unless `pictures` is off.
    void ExpectChosen(PanelType chosen, bool pictures = true) {
        for (const auto& tab : config()._tabs) {
            const auto look = LookOf(tab._tabType);
            const bool on = tab._tabType == chosen;
            EXPECT_FLOAT_EQ(look.width, on ? 200 : 106) << platform::ToString(tab._tabType);
            EXPECT_FLOAT_EQ(look.iconY, on ? 5 : -1) << platform::ToString(tab._tabType);
            EXPECT_FLOAT_EQ(look.nameAlpha, on ? 1 : 0) << platform::ToString(tab._tabType);
            if (pictures) {
                EXPECT_EQ(tab._background->Sprite(), on ? config()._selectableTab : config()._inactiveTab)
                    << platform::ToString(tab._tabType);
            }
        }
    }

    testsupport::SceneScope scope;
    hub::ControlPanelSwitcher* bar = nullptr;
    platform::PointerDriver pointer{&scope.Frames()};
};

TEST_F(TabSwitcherTest, TheChosenTabIsWideWithItsIconLiftedAndItsNameShown) {
    bar->OpenTab(PanelType::RemoteGameZip);
    ExpectChosen(PanelType::RemoteGameZip);
    // The row stays packed: each tab starts where the one before ends.
    float right = -1;
    for (const auto& tab : config()._tabs) {
        const auto corners = tab._root->GetWorldCorners();
        // The starting value -1 means that no tab has been seen yet, so the first one is not
        // compared. Corner 0 gives a tab's left edge and corner 2 its right edge.
        if (right >= 0) {
            EXPECT_NEAR(corners[0].x, right, 0.5f);
        }
        right = corners[2].x;
    }
}

TEST_F(TabSwitcherTest, ASmoothChangeRunsForItsDurationAndKeepsTheRowPacked) {
    bar->OpenTab(PanelType::LocalFolder);
    bar->OpenTabSmooth(PanelType::RemoteGameUrl);
    // Part way through the change, so both tabs must lie strictly between their resting values.
    scope.Frames().Advance(0.1);
    const auto growing = LookOf(PanelType::RemoteGameUrl);
    const auto shrinking = LookOf(PanelType::LocalFolder);
    EXPECT_GT(growing.width, 106);
    EXPECT_LT(growing.width, 200);
    EXPECT_GT(growing.iconY, -1);
    EXPECT_LT(growing.iconY, 5);
    EXPECT_GT(shrinking.width, 106);
    EXPECT_LT(shrinking.width, 200);
    // One tab at 200 and one at 106 make 306. If one moved after the other, the sum would drift
    // away from this; the tolerance of 40 leaves room for uneven easing.
    EXPECT_NEAR(growing.width + shrinking.width, 306, 40) << "both move at once";
    // The two edges can be compared because these tabs are neighbours in the row.
    const auto folderRight = config().GetTabByType(PanelType::LocalFolder)->_root->GetWorldCorners()[2].x;
    const auto urlLeft = config().GetTabByType(PanelType::RemoteGameUrl)->_root->GetWorldCorners()[0].x;
    EXPECT_NEAR(folderRight, urlLeft, 0.5f) << "the layout is rebuilt on every step";
    // 0.25 s in total, by which time the change has to be complete.
    scope.Frames().Advance(0.15);
    ExpectChosen(PanelType::RemoteGameUrl);
}

TEST_F(TabSwitcherTest, ASecondChangeStopsTheFirstWhereItStands) {
    bar->OpenTab(PanelType::LocalFolder);
    bar->OpenTabSmooth(PanelType::RemoteGameUrl);
    scope.Frames().Advance(0.1);
    // Two tabs are between looks at this moment. The final check covers the whole list, so it
    // would catch either of them left half way when the first change is stopped.
    bar->OpenTabSmooth(PanelType::RemoteDemoZip);
    scope.Frames().Advance(0.3);
    ExpectChosen(PanelType::RemoteDemoZip);
    EXPECT_EQ(platform::Tweens::TotalActiveTweens(), 0);
}

TEST_F(TabSwitcherTest, FromATabToItselfShowsItAtOnce) {
    // Both ends are the same, so no tween starts and the look is right without running a frame.
    bar->OpenTabSmooth(PanelType::RemoteGameUrl, PanelType::RemoteGameUrl);
    ExpectChosen(PanelType::RemoteGameUrl);
    EXPECT_EQ(platform::Tweens::TotalActiveTweens(), 0);
    bar->OpenTabSmooth(PanelType::RemoteGameUrl, PanelType::LocalFolder);
    // No time has passed, so the sizes are still those of the old tab. Pictures are left out
    // because they have already switched to the new one.
    ExpectChosen(PanelType::RemoteGameUrl, false);
    EXPECT_EQ(config().GetTabByType(PanelType::LocalFolder)->_background->Sprite(), config()._selectableTab)
        << "the pictures change at once";
    scope.Frames().Advance(0.3);
    ExpectChosen(PanelType::LocalFolder);
}

TEST_F(TabSwitcherTest, AMissingTabIsLoggedAndChangesNothing) {
    bar->OpenTab(PanelType::LocalFolder);
    config()._tabs.pop_back();  // no RemoteDemoZip tab
    testsupport::ScopedLogCapture log;
    // One missing end is enough to refuse the change: both types of the pair are logged, once
    // each, and no tab moves.
    bar->OpenTabSmooth(PanelType::RemoteDemoZip, PanelType::RemoteGameUrl);
    EXPECT_EQ(log->CountContaining("Tab type \"RemoteDemoZip\" not found. Check Availability!"), 1u);
    EXPECT_EQ(log->CountContaining("Tab type \"RemoteGameUrl\" not found. Check Availability!"), 1u);
    EXPECT_EQ(log->CountContaining("not found"), 2u);
    ExpectChosen(PanelType::LocalFolder);
    bar->SetNotificationText(PanelType::LocalFolder, "3");
    bar->SetActiveTabNotification(PanelType::LocalFolder, true);
    // The tab itself exists; a missing badge is reported with the same message, once for each of
    // the two calls above. Setting the name below still works.
    EXPECT_EQ(log->CountContaining("Tab type \"LocalFolder\" not found"), 2u) << "the template has no badges";
    bar->SetTabName(PanelType::LocalFolder, "Disk");
    EXPECT_EQ(config().GetTabByType(PanelType::LocalFolder)->_name->Text(), "Disk");
}

TEST_F(TabSwitcherTest, ATapOnlyReportsItsTab) {
    bar->OpenTab(PanelType::LocalFolder);
    std::vector<PanelType> tapped;
    // The handler writes to a local vector by reference, which is fine as the tap happens within
    // this test.
    bar->OnClickOpenTab().Add([&](PanelType tab) { tapped.push_back(tab); });
    pointer.Tap(config().GetTabByType(PanelType::RemoteGameZip)->_root->Object());
    EXPECT_EQ(tapped, std::vector<PanelType>{PanelType::RemoteGameZip});
    // Longer than a smooth change needs, so a switch started by the tap would have shown by now.
    // Acting on the tap is left to whoever listens to the event.
    scope.Frames().Advance(0.3);
    ExpectChosen(PanelType::LocalFolder);
    EXPECT_FLOAT_EQ(bar->Height(), hub::ControlPanelSwitcherTemplate::Height);
}

}  // namespace
