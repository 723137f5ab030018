/*
 * Opens the account, community and debug windows through the conductor, renders them and judges
 * the pixels instead of the widgets' state. A test opens a window, calls Shoot and then compares
 * regions of the picture with the theme's colours. Shoot overwrites `shot`, while the rectangles
 * come from the scene as it stands, so a change to the scene needs another Shoot before the next
 * check.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "hub/ui/AuthenticationWindowMediatorUI.h"
#include "hub/ui/CommunityWindowMediatorUI.h"
#include "hub/ui/DebugWindowMediatorUI.h"
#include "hub/ui/HubTheme.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Screen.h"
#include "tests/hub/ui/ToolWindowsFixture.h"
#include "tests/support/ScreenshotFolder.h"
#include "tests/support/ScreenshotReading.h"

namespace {

using platform::Color;
using platform::Color32;
using platform::Rect;

// The account, community and debug windows drawn at the desktop window's size:
// each picture is written to the build folder, and its texts must show inside
// their own rectangles, which must not overlap.
class ToolWindowScreenshotsTest : public uitest::ToolWindowsFixture {
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    // The base fixture is complete by now, but no window of the test is open yet, so the windows
    // are opened at this resolution. OnScreen is given the same two constants, which keeps
    // rectangles and pixels in step.
    ToolWindowScreenshotsTest() { platform::Screen::SetResolution(Width, Height); }

    void Shoot(const std::string& name) {
        // Frames run before rendering, so that what the test has just opened or changed can reach
        // the picture.
        scope.Step(2);
        shot = platform::RenderScreenshot();
        EXPECT_TRUE(testsupport::SaveScreenshot(shot, name));
    }
    static Rect OnScreen(const platform::SceneObject& object) { return testsupport::OnScreen(object, Width, Height); }
    int Inked(const Rect& rect, Color colour) const { return testsupport::Inked(shot, rect, colour); }
    // Each named element shows ink of its colour, and no two of them overlap.
    void ExpectApart(platform::SceneObject& root, const std::vector<std::pair<std::string, Color>>& elements) {
        std::vector<Rect> rects;
        for (const auto& [name, colour] : elements) {
            const auto rect = OnScreen(Find(root, name));
            EXPECT_GT(Inked(rect, colour), 40) << name;
            // `rects` grows in step with `elements`, so rects[i] belongs to elements[i]. A
            // rectangle is compared with the earlier ones only, which covers each pair once: four
            // elements give 0 + 1 + 2 + 3 = 6 comparisons.
            for (std::size_t i = 0; i < rects.size(); ++i)
                EXPECT_FALSE(rects[i].Overlaps(rect)) << name << " overlaps " << elements[i].first;
            rects.push_back(rect);
        }
    }

    const hub::HubTheme& theme = hub::HubTheme::Current();
    platform::Screenshot shot;
};

TEST_F(ToolWindowScreenshotsTest, TheAccountWindowForAGuestAndForAGooglePlayer) {
    conductor->OpenAuthRoot();
    auto window = conductor->Get<hub::AuthenticationWindowMediatorUI>();
    Shoot("AuthenticationWindowGuest");
    auto& root = window->View()->Object();
    ExpectApart(root, {{"Title", theme.palette.text},
                       {"SignUp", theme.palette.text},
                       {"DiscordButton", theme.palette.text},
                       {"UserPanel", theme.palette.text}});
    // Setting the field tells nobody, so the event is raised by hand, and after the change, so
    // that a listener reading User() finds the Google account.
    auth->user = uitest::AuthStandIn::UserOf(hub::AuthType::FirebaseGoogle);
    auth->update.Raise();
    Shoot("AuthenticationWindowGoogle");
    ExpectApart(root, {{"LogOut", theme.palette.text}, {"DiscordButton", theme.palette.text}});
}

TEST_F(ToolWindowScreenshotsTest, TheCommunityWindowShowsTheAppsAboveTheChatButton) {
    conductor->OpenCommunity();
    auto window = conductor->Get<hub::CommunityWindowMediatorUI>();
    Shoot("CommunityWindow");
    auto& root = window->View()->Object();
    std::vector<std::pair<std::string, Color>> elements{{"Title", theme.palette.text},
                                                        {"DiscordButton", theme.palette.primaryText},
                                                        {"UserPanel", theme.palette.text}};
    ExpectApart(root, elements);
    for (auto* cell : window->Instances()) {
        const auto tile = OnScreen(cell->Object());
        EXPECT_FALSE(tile.Overlaps(OnScreen(Find(root, "DiscordButton")))) << cell->Data()->name;
        // The names need more than 20 inked pixels here, half the limit that ExpectApart sets.
        EXPECT_GT(Inked(OnScreen(cell->_name->Object()), theme.palette.text), 20)
            << cell->Data()->name;
    }
}

TEST_F(ToolWindowScreenshotsTest, TheDebugWindowListsTheValuesOnItsCard) {
    // `built` is filled before the window opens, because the ConfigValue text checked below must
    // have something to show.
    remoteConfig->built = remoteConfig->values;
    conductor->OpenDebugWindow();
    auto window = conductor->Get<hub::DebugWindowMediatorUI>();
    Shoot("DebugWindow");
    ExpectApart(window->View()->Object(), {{"Title", theme.palette.text},
                                           {"ConfigValue", theme.palette.text},
                                           {"CloseButton", theme.palette.primaryText}});
}

}  // namespace
