#include "hub/ui/WebViewGameWindowMediatorUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "hub/catalog/GamePreviewModel.h"
#include "platform/scene/Screen.h"
#include "tests/hub/ui/HubWindowsFixture.h"

namespace {

using framework::SafeAreaEdge;
using hub::WebViewGameWindowMediatorUI;

// In screen pixels: left, bottom, right, top.
struct Edges {
    float left, bottom, right, top;
};

Edges PixelsOf(const platform::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

void ExpectEdges(const platform::RectTransform* rect, Edges expected) {
    ASSERT_NE(rect, nullptr);
    const auto actual = PixelsOf(*rect);
    EXPECT_NEAR(actual.left, expected.left, 0.5f);
    EXPECT_NEAR(actual.bottom, expected.bottom, 0.5f);
    EXPECT_NEAR(actual.right, expected.right, 0.5f);
    EXPECT_NEAR(actual.top, expected.top, 0.5f);
}

class WebViewGameWindowTest : public uitest::HubWindowsFixture {
protected:
    WebViewGameWindowTest() {
        platform::Screen::SetResolution(1080, 1920);
        // A notch of 90 pixels at the top, a gesture bar of 90 at the bottom, 24 at each side.
        platform::Screen::SetSafeArea({24, 90, 1032, 1740});
        window = conductor->OpenWebViewGame();
    }

    std::shared_ptr<WebViewGameWindowMediatorUI> window;
};

// Before any fitting the areas span the screen less the banner and close-button rooms.
TEST_F(WebViewGameWindowTest, TheAreasKeepRoomForTheBannerAndTheCloseButton) {
    ExpectEdges(window->CenterRect(), {0, 160, 1080, 1780});
    ExpectEdges(window->BottomRect(), {0, 0, 1080, 1760});
}

TEST_F(WebViewGameWindowTest, APortraitGameFitsTheCentreToTheSidesAndTheBottomOfTheSafeArea) {
    window->RecalculateCroppedRects(SafeAreaEdge::Left | SafeAreaEdge::Right | SafeAreaEdge::Bottom);
    ExpectEdges(window->CenterRect(), {24, 250, 1056, 1780});
}

TEST_F(WebViewGameWindowTest, ALandscapeGameFitsTheBottomAreaToTheWholeSafeArea) {
    window->RecalculateCroppedRects(SafeAreaEdge::All);
    ExpectEdges(window->BottomRect(), {24, 90, 1056, 1670});
    // Both areas follow every call; only the chosen one places the web view.
    ExpectEdges(window->CenterRect(), {24, 250, 1056, 1690});
}

TEST_F(WebViewGameWindowTest, TheFrameOpensHiddenAndTheStatesShowItsParts) {
    auto* view = window->View();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->_fakeWindowRoot->ActiveSelf());
    EXPECT_TRUE(view->_closeButtonRoot->ActiveSelf());

    // A native game: the window hides, the close button goes, the banner frame comes.
    window->SetActiveSelf(false);
    window->SetActiveCloseButton(false);
    window->EnableBannerView();
    EXPECT_TRUE(view->_fakeWindowRoot->ActiveSelf());
    EXPECT_FALSE(view->_fakeWindowRoot->ActiveInHierarchy());
    EXPECT_FALSE(view->_closeButtonRoot->ActiveSelf());
    EXPECT_FALSE(window->IsActive());
    window->SetActiveSelf(true);
    EXPECT_TRUE(view->_fakeWindowRoot->ActiveInHierarchy());
}

TEST_F(WebViewGameWindowTest, TheCloseButtonClosesTheBoundGameThroughTheProvider) {
    auto game = std::make_shared<uitest::ClosingWebGame>();
    auto model = std::make_shared<hub::GamePreviewModel>();
    model->bundle = "com.mossfern.tidepool";
    provider->Bind(game, game, model);
    std::vector<Quorvane::GameHubCommand> commands;
    provider->OnReceiveEvent().Add(
        [&](Quorvane::GameHubCommand command, const std::optional<std::string>&) { commands.push_back(command); });
    window->EnableBannerView();
    Tap(Find(window->View()->Object(), "CloseButton"));
    EXPECT_EQ(game->closed, 1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0], Quorvane::GameHubCommand::CloseGame);
    // The game state closes the window; the button does not.
    EXPECT_TRUE(conductor->Has<WebViewGameWindowMediatorUI>());
}

}  // namespace
