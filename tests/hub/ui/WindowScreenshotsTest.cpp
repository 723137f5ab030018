#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/windows/UIRootTemplate.h"
#include "hub/ui/BootHubWindowMediatorUI.h"
#include "hub/ui/GameLoadingWindowMediator.h"
#include "hub/ui/HubTheme.h"
#include "hub/ui/LoadErrorWindowMediatorUI.h"
#include "hub/ui/NoInternetWindowMediatorUI.h"
#include "hub/ui/PreviewGameItemTemplate.h"
#include "hub/ui/PreviewGameItemUI.h"
#include "hub/ui/RateUsWindowMediatorUI.h"
#include "hub/ui/UserPanelTemplate.h"
#include "hub/ui/WebViewGameWindowMediatorUI.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Texture2D.h"
#include "tests/hub/ui/HubWindowsFixture.h"
#include "tests/support/ScreenshotFolder.h"
#include "tests/support/ScreenshotReading.h"

namespace {

using platform::Color;
using platform::Color32;
using platform::Rect;

// The hub's windows drawn by the renderer at the desktop window's size, each
// picture written to the build folder and read back at its main elements.
class WindowScreenshotsTest : public uitest::HubWindowsFixture {
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    WindowScreenshotsTest() { platform::Screen::SetResolution(Width, Height); }

    void Shoot(const std::string& name) {
        scope.Step(2);
        shot = platform::RenderScreenshot();
        EXPECT_TRUE(testsupport::SaveScreenshot(shot, name));
    }

    // The element's rectangle on the screen, origin at the bottom left; it must lie on the screen.
    static Rect OnScreen(const platform::SceneObject& object) { return testsupport::OnScreen(object, Width, Height); }
    // The pixel at a point of the rectangle given as fractions of its size.
    Color32 At(const Rect& rect, float fx, float fy) const {
        const int x = static_cast<int>(rect.XMin() + rect.width * fx);
        const int y = static_cast<int>(rect.YMin() + rect.height * fy);
        return shot.Pixel(x, Height - 1 - y);
    }
    // How many pixels of the rectangle show (about) the colour: the ink of a text.
    int Inked(const Rect& rect, Color colour) const { return testsupport::Inked(shot, rect, colour); }
    static bool Near(Color32 a, Color32 b) { return testsupport::Within(a, b, 3); }
    // `over` at its alpha on opaque `under`.
    static Color32 Blend(Color over, Color under) {
        const float a = over.a;
        return Color32(Color{over.r * a + under.r * (1 - a), over.g * a + under.g * (1 - a),
                             over.b * a + under.b * (1 - a), 1});
    }

    // The text of the named label is drawn inside its rectangle on the screen.
    void ExpectText(platform::SceneObject& root, const std::string& name, Color colour) {
        auto& object = Find(root, name);
        EXPECT_GT(Inked(OnScreen(object), colour), 40) << name;
    }
    // The bar shows its fill up to `fraction` of its width and the track beyond.
    void ExpectBar(platform::SceneObject& root, float fraction) {
        const auto bar = OnScreen(Find(root, "ProgressBar"));
        EXPECT_PRED2(Near, At(bar, fraction - 0.05f, 0.5f), Color32(theme.palette.primary));
        EXPECT_PRED2(Near, At(bar, fraction + 0.05f, 0.5f), Color32(theme.palette.track));
    }
    // A dialog: the dimmed window below around a card with its title, description and buttons.
    void ExpectDialog(platform::SceneObject& root, Color titleColour, const std::string& button, Color below) {
        EXPECT_PRED2(Near, shot.Pixel(4, 4), Blend(theme.palette.scrim, below));
        const auto card = OnScreen(Find(root, "Card"));
        EXPECT_PRED2(Near, At(card, 0.02f, 0.5f), Color32(theme.palette.surface));
        ExpectText(root, "Title", titleColour);
        ExpectText(root, "Description", theme.palette.textMuted);
        const auto face = OnScreen(Find(root, button));
        EXPECT_PRED2(Near, At(face, 0.1f, 0.5f), Color32(theme.palette.primary));
        EXPECT_GT(Inked(face, theme.palette.primaryText), 40) << button;
    }

    const hub::HubTheme& theme = hub::HubTheme::Current();
    platform::Screenshot shot;
};

TEST_F(WindowScreenshotsTest, TheBootWindowShowsTheNameOverTheBar) {
    const auto window = conductor->OpenBootHub();
    window->SetSliderMaxValue(4);
    window->SmoothFillSlider(1.6f);
    scope.Frames().Advance(1);
    Shoot("BootHubWindow");
    auto& root = window->View()->Object();
    EXPECT_PRED2(Near, shot.Pixel(4, 4), Color32(theme.palette.background));
    ExpectText(root, "Title", theme.palette.text);
    ExpectText(root, "Subtitle", theme.palette.textMuted);
    ExpectBar(root, 0.4f);
}

TEST_F(WindowScreenshotsTest, TheLoadingWindowShowsItsTitleOverTheBar) {
    const auto window = conductor->OpenGameLoading();
    window->SetSliderMaxValue(2);
    window->FillSlider(1.5f);
    scope.Frames().Advance(1);
    Shoot("GameLoadingWindow");
    auto& root = window->View()->Object();
    EXPECT_PRED2(Near, shot.Pixel(4, 4), Color32(theme.palette.background));
    ExpectText(root, "Title", theme.palette.text);
    ExpectBar(root, 0.75f);
}

// Both open over the boot window when the boot fails or finds no network.
TEST_F(WindowScreenshotsTest, TheErrorWindowIsACardWithARetryButtonOverTheBootWindow) {
    conductor->OpenBootHub();
    conductor->OpenLoadError({});
    Shoot("LoadErrorWindow");
    ExpectDialog(conductor->Get<hub::LoadErrorWindowMediatorUI>()->View()->Object(), theme.palette.error,
                 "RetryButton", theme.palette.background);
}

TEST_F(WindowScreenshotsTest, TheNoNetworkWindowIsACardWithARefreshButtonOverTheBootWindow) {
    conductor->OpenBootHub();
    conductor->OpenNoInternet();
    Shoot("NoInternetWindow");
    ExpectDialog(conductor->Get<hub::NoInternetWindowMediatorUI>()->View()->Object(), theme.palette.warning,
                 "RefreshButton", theme.palette.background);
}

TEST_F(WindowScreenshotsTest, TheRateUsWindowOffersLaterAndRate) {
    conductor->OpenRateUs();
    Shoot("RateUsWindow");
    auto& root = conductor->Get<hub::RateUsWindowMediatorUI>()->View()->Object();
    ExpectDialog(root, theme.palette.text, "RateButton", Color::Black());
    const auto later = OnScreen(Find(root, "LaterButton"));
    EXPECT_PRED2(Near, At(later, 0.1f, 0.5f), Color32(theme.palette.track));
}

TEST_F(WindowScreenshotsTest, TheGameFrameLeavesRoomForTheBannerAndTheCloseButton) {
    const auto window = conductor->OpenWebViewGame();
    window->EnableBannerView();
    Shoot("WebViewGameWindow");
    auto& root = window->View()->Object();
    EXPECT_PRED2(Near, At(OnScreen(Find(root, "BannerRoom")), 0.5f, 0.5f), Color32(theme.palette.surface));
    const auto close = OnScreen(Find(root, "CloseButton"));
    EXPECT_PRED2(Near, At(close, 0.15f, 0.5f), Color32(theme.palette.surface));
    EXPECT_GT(Inked(close, theme.palette.text), 20);
}

// The tab bar of the main windows with the current tab marked, over two game
// tiles: one waiting for its icon, one showing it.
TEST_F(WindowScreenshotsTest, TheTabBarMarksTheCurrentTabOverTilesWithAndWithoutTheirIcon) {
    auto& root = framework::UIRootTemplate::Build(nullptr);
    auto& panel = hub::UserPanelTemplate::Build(&root.GetTransform());
    auto& waiting = *platform::Resources::Instantiate(hub::PreviewGameItemTemplate::Key, &root.GetTransform());
    auto& shown = *platform::Resources::Instantiate(hub::PreviewGameItemTemplate::Key, &root.GetTransform());
    waiting.GetRectTransform()->SetAnchoredPosition({-200, 0});
    shown.GetRectTransform()->SetAnchoredPosition({200, 0});
    scope.Step();
    panel.SetViewAsActive({hub::UserPanelType::Categories});
    auto game = std::make_shared<hub::GamePreviewModel>();
    game->name = "Tide Pool";
    const Color32 iconColour(200, 120, 60, 255);
    auto texture = std::make_shared<platform::Texture2D>(4, 4);
    texture->SetPixels32(std::vector<Color32>(16, iconColour));
    waiting.GetComponent<hub::PreviewGameItemUI>()->InitializeModel(game).InitializeSprite(nullptr);
    shown.GetComponent<hub::PreviewGameItemUI>()->InitializeModel(game).InitializeSprite(
        platform::Sprite::Create(texture));
    scope.Frames().Advance(0.5);  // the indicator half full
    Shoot("UserPanelAndGameTiles");

    for (const char* tab : {"HomeTab", "CategoriesTab", "CommunityTab", "SettingsTab"})
        ExpectText(Find(panel.Object(), tab), "Text", theme.palette.text);
    const auto mark = [&](const char* tab) {
        return At(OnScreen(Find(Find(panel.Object(), tab), "Highlight")), 0.5f, 0.5f);
    };
    EXPECT_PRED2(Near, mark("CategoriesTab"), Color32(theme.palette.primary));
    EXPECT_PRED2(Near, mark("HomeTab"), Color32(theme.palette.surface));

    const auto greyed = OnScreen(Find(waiting, "Icon"));
    EXPECT_PRED2(Near, At(greyed, 0.1f, 0.1f), Color32(Color(0.6f, 0.6f, 0.6f, 1)));
    EXPECT_PRED2(Near, At(OnScreen(Find(waiting, "Loader")), 0.3f, 0.5f), Color32(theme.palette.primary));
    EXPECT_PRED2(Near, At(OnScreen(Find(shown, "Icon")), 0.5f, 0.5f), iconColour);
    ExpectText(shown, "Name", theme.palette.text);
}

}  // namespace
