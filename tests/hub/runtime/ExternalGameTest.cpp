#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub/hosting/WebViewWebGLGame.h"
#include "hub/runtime/ExternalGameLaunchState.h"
#include "hub/runtime/ExternalGameState.h"
#include "hub/runtime/MenuState.h"
#include "hub/ui/WebViewGameWindowMediatorUI.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/scene/Screen.h"
#include "tests/hub/runtime/HubSceneFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using hub::BannerPosition;
using platform::ScreenOrientation;

namespace runtimetest {
namespace {

// How an outside game is placed: its platform's ad place and banner, by bundle;
// its rectangle and banner position, by orientation.
struct Placement {
    const char* bundle;
    bool playhopBanner;
    ScreenOrientation orientation;
    const char* loopPlace;
    bool banner;
    bool centered;
    BannerPosition bannerPosition;
};

void PrintTo(const Placement& p, std::ostream* out) {
    *out << p.bundle << (p.playhopBanner ? " (playhop banner on)" : "") << " " << platform::ToString(p.orientation);
}

class ExternalGameTest : public HubSceneFixture {
protected:
    void StartInMenu() {
        platform::PlayerPrefs::SetInt("RateUsView", 1);
        remote->values->PlaygamaAdDelay.Value = 5;
        remote->values->PlayhopAdDelay.Value = 5;
        Start();
        ASSERT_TRUE(RunUntilState<hub::MenuState>());
    }
};

class ExternalPlacementTest : public ExternalGameTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(ExternalPlacementTest, TheGameRunsWithItsPlatformsAdsAndPlace) {
    const auto& p = GetParam();
    remote->values->PlayhopBannerView.Value = p.playhopBanner;
    StartInMenu();
    fsm->LoadGame(OutsideGame(p.bundle, p.orientation));
    ASSERT_TRUE(RunUntilState<hub::ExternalGameState>());
    EXPECT_EQ(analytics->Count("TechAnalytics(start_launch_remote)"), 1);
    EXPECT_EQ(View().Loads().back(), OutsideGame(p.bundle, p.orientation)->GameUri);
    EXPECT_TRUE(View().UserInteractionEnabled()) << "touchable at once";

    auto window = conductor->Get<hub::WebViewGameWindowMediatorUI>();
    auto host = std::dynamic_pointer_cast<hub::WebViewWebGLGame>(provider->ActiveGame()->WebGame);
    ASSERT_TRUE(host);
    EXPECT_EQ(host->ReferenceRect(), p.centered ? window->CenterRect() : window->BottomRect());
    EXPECT_EQ(host->Name(), p.bundle);
    EXPECT_EQ(ads->bannerPositions.back(), p.bannerPosition);
    EXPECT_EQ(ads->bannerCalls, p.banner ? std::vector<bool>{true} : std::vector<bool>{});
    if (p.banner) {
        EXPECT_EQ(analytics->CountPrefix("ShowAdResult(Show, Banner, Playgama, " + std::string(p.bundle)), 1)
            << "banners of both platforms report the Playgama place";
    }

    scope.Frames().Advance(5.5);
    EXPECT_EQ(analytics->Count("HandleAdStartOpening(Clicked, Interstitial, " + std::string(p.loopPlace) + ")"), 1);

    // The page starts: close button and banner placeholder.
    View().StartPage(View().Url());
    EXPECT_TRUE(window->View()->Object().ActiveInHierarchy());

    // The close button closes it through the provider.
    provider->Close();
    EXPECT_TRUE(ActiveIs<hub::MenuState>());
    scope.Step();
    EXPECT_THAT(OpenWindows(), ElementsAre("GameSelectionWindow"));
    EXPECT_FALSE(provider->HasActiveGame());
    EXPECT_EQ(ads->bannerCalls.back(), false);
    EXPECT_EQ(platform::Screen::Orientation(), ScreenOrientation::Portrait);
    const std::string loop = "HandleAdStartOpening(Clicked, Interstitial, " + std::string(p.loopPlace) + ")";
    const int asked = analytics->Count(loop);
    scope.Frames().Advance(6.0);
    EXPECT_EQ(analytics->Count(loop), asked) << "the platform's loop stopped with the game";
}

INSTANTIATE_TEST_SUITE_P(
    Placements, ExternalPlacementTest,
    ::testing::Values(
        Placement{"com.playgama.puzzle", false, ScreenOrientation::Portrait, "Playgama", true, true,
                  BannerPosition::BottomCenter},
        Placement{"com.playhop.racer", false, ScreenOrientation::LandscapeLeft, "Playhop", false, false,
                  BannerPosition::TopLeft},
        Placement{"com.playhop.racer", true, ScreenOrientation::Portrait, "Playhop", true, true,
                  BannerPosition::BottomCenter},
        Placement{"com.playhop.playgama.mix", false, ScreenOrientation::PortraitUpsideDown, "Playgama", true, true,
                  BannerPosition::BottomCenter}));

TEST_F(ExternalGameTest, AGameOfNoKnownPlatformClosesItsFrameAndReturnsToTheMenu) {
    StartInMenu();
    fsm->LoadGame(OutsideGame("com.elsewhere.game", ScreenOrientation::LandscapeLeft));
    ASSERT_TRUE(scope.Frames().RunUntil([&] { return log->Contains("Unknown placement source"); }));
    EXPECT_TRUE(ActiveIs<hub::MenuState>());
    EXPECT_EQ(platform::Screen::Orientation(), ScreenOrientation::Portrait);
    scope.Step();
    EXPECT_THAT(OpenWindows(), ElementsAre("GameSelectionWindow"));
    EXPECT_FALSE(provider->HasActiveGame());
    EXPECT_EQ(analytics->CountPrefix("BeginOpenedGame"), 0);
}

TEST_F(ExternalGameTest, AReBootMidGameClosesItsViewAndTheNextGameOpens) {
    StartInMenu();
    fsm->LoadGame(OutsideGame("com.playhop.racer", ScreenOrientation::LandscapeLeft));
    ASSERT_TRUE(RunUntilState<hub::ExternalGameState>());
    const auto view = views.back();
    fsm->Boot();
    ASSERT_TRUE(RunUntilState<hub::MenuState>());
    scope.Step();
    EXPECT_FALSE(view) << "the game's web view is gone";
    EXPECT_FALSE(provider->HasActiveGame());
    EXPECT_THAT(OpenWindows(), ElementsAre("GameSelectionWindow"));
    EXPECT_EQ(platform::Screen::Orientation(), ScreenOrientation::Portrait);

    fsm->LoadGame(OutsideGame("com.playgama.puzzle", ScreenOrientation::Portrait));
    ASSERT_TRUE(RunUntilState<hub::ExternalGameState>());
    EXPECT_TRUE(provider->HasActiveGame());
}

TEST_F(ExternalGameTest, CommandsOfAnOutsideGameChangeNothing) {
    StartInMenu();
    fsm->LoadGame(OutsideGame("com.playgama.puzzle", ScreenOrientation::Portrait));
    ASSERT_TRUE(RunUntilState<hub::ExternalGameState>());
    provider->Debugger()->SimulateReceiveCommandFromGame(Quorvane::GameHubCommand::SaveValue, "{}");
    EXPECT_TRUE(ActiveIs<hub::ExternalGameState>());
    EXPECT_TRUE(provider->HasActiveGame());
}

}  // namespace
}  // namespace runtimetest
