/*
 * Runs a simulated ad panel through its countdown, its close button and its other ways down, and
 * watches the shared NativeViewCover while it does. The fixture opens a panel and runs one frame;
 * the panel's two callbacks write to one list of events, so a test can compare both which
 * notifications came and in which order. Time passes only through the scene scope's frames, never
 * by waiting. The cover is shared state, so each test has to leave it lifted.
 */
#include "platform/sdk/SimulatedAdPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/NativeViewCover.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerDriver.h"
#include "tests/support/SceneScope.h"

namespace {

using platform::NativeViewCover;
using platform::SimulatedAdPanel;

class SimulatedAdPanelTest : public ::testing::Test {
protected:
    std::shared_ptr<SimulatedAdPanel> Open(SimulatedAdPanel::Options options) {
        // The callbacks capture the fixture, so a panel handed out here must not report anything
        // after the fixture is gone.
        auto panel = std::make_shared<SimulatedAdPanel>(
            std::move(options), [this] { events.push_back("countdown over"); }, [this] { events.push_back("closed"); });
        panel->Open();
        scope.Step();
        return panel;
    }

    testsupport::SceneScope scope;
    std::vector<std::string> events;
};

TEST_F(SimulatedAdPanelTest, ClosesOnlyByItsButtonAfterTheCountdownAndCoversTheWebViewsMeanwhile) {
    auto panel = Open({"Rewarded", 3.0, false});
    ASSERT_TRUE(panel->IsOpen());
    EXPECT_TRUE(NativeViewCover::Shared()->IsCovered());
    ASSERT_NE(platform::SceneObject::Find("SimulatedAdPanel"), nullptr);
    EXPECT_EQ(panel->CountdownLabel()->Text(), "Close in 3");
    EXPECT_FALSE(panel->CloseButton()->Object().ActiveInHierarchy());
    EXPECT_FALSE(panel->Close()) << "not before the countdown ends";

    // 1.05 of the 3 seconds leave about 1.95, shown as 2. Two more seconds bring the total to
    // 3.05, just past the end.
    scope.Frames().Advance(1.05);
    EXPECT_EQ(panel->CountdownLabel()->Text(), "Close in 2");
    scope.Frames().Advance(2.0);
    EXPECT_TRUE(panel->CountdownOver());
    EXPECT_EQ(events, (std::vector<std::string>{"countdown over"}));
    EXPECT_TRUE(panel->IsOpen());

    platform::PointerDriver pointer(&scope.Frames());
    pointer.Tap(panel->CloseButton()->Object());
    EXPECT_EQ(events, (std::vector<std::string>{"countdown over", "closed"}));
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(NativeViewCover::Shared()->IsCovered());
    // The panel counts as closed right at the tap, but its scene object is looked up only after
    // another frame.
    scope.Step();
    EXPECT_EQ(platform::SceneObject::Find("SimulatedAdPanel"), nullptr);
    EXPECT_FALSE(panel->Close()) << "closes once";
}

TEST_F(SimulatedAdPanelTest, EveryWayDownLiftsTheCoverOnce) {
    struct Case {
        const char* name;
        bool autoClose;
        void (*takeDown)(std::shared_ptr<SimulatedAdPanel>&);
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"closes itself", true, [](std::shared_ptr<SimulatedAdPanel>&) {}, {"countdown over", "closed"}},
        {"dismissed", false, [](std::shared_ptr<SimulatedAdPanel>& p) { p->Dismiss(); }, {}},
        {"dropped by its owner", false, [](std::shared_ptr<SimulatedAdPanel>& p) { p.reset(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // Another cover (a second panel) stays up throughout.
        NativeViewCover::Shared()->Push();
        auto panel = Open({"Interstitial", 1.0, c.autoClose});
        if (!c.autoClose) c.takeDown(panel);
        // 1.5 seconds outlast the 1.0 second countdown. Only the self-closing panel is still there
        // to report it; the other two were taken down before and stay silent.
        scope.Frames().Advance(1.5);
        EXPECT_EQ(events, c.events);
        // Two covers were pushed, the test's and the panel's. Still covered here means the panel
        // did not lift twice; uncovered after the test's own Pop means it did lift once.
        EXPECT_TRUE(NativeViewCover::Shared()->IsCovered());
        NativeViewCover::Shared()->Pop();
        EXPECT_FALSE(NativeViewCover::Shared()->IsCovered()) << "the panel lifted its own cover once";
        scope.Step();
        EXPECT_EQ(platform::SceneObject::Find("SimulatedAdPanel"), nullptr);
    }
}

}  // namespace
