/*
 * Checks the tiles the hub's lists are made of, the preview tile and the community tile, as built
 * from their templates under a UI root. A tile is filled in two steps, first its entry through
 * InitializeModel and then its icon through InitializeSprite, and the tests read the result from
 * the tile's own widgets. The two kinds differ on a missing icon: the preview tile shows a loading
 * look, the community tile throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/windows/UIRootTemplate.h"
#include "hub/ui/CommunityGameItemTemplate.h"
#include "hub/ui/CommunityGameItemUI.h"
#include "hub/ui/PreviewGameItemTemplate.h"
#include "hub/ui/PreviewGameItemUI.h"
#include "platform/core/Exception.h"
#include "platform/scene/Resources.h"
#include "platform/ui/PointerDriver.h"
#include "platform/ui/Texture2D.h"
#include "tests/support/SceneScope.h"

namespace {

using hub::CommunityGameItemUI;
using hub::GamePreviewModel;
using hub::PreviewGameItemUI;

// The size matters only for its ratio, which the tile passes to its aspect ratio fitter.
std::shared_ptr<platform::Sprite> SpriteOf(int width, int height) {
    return platform::Sprite::Create(std::make_shared<platform::Texture2D>(width, height));
}

// Fills the name and the three fields that make up the debug line, and sets no icon.
std::shared_ptr<GamePreviewModel> TidePool() {
    auto game = std::make_shared<GamePreviewModel>();
    game->name = "Tide Pool";
    game->bundle = "com.mossfern.tidepool";
    game->provider = hub::GameProvider::Native;
    game->orientation = platform::ScreenOrientation::Portrait;
    return game;
}

class GameItemUITest : public ::testing::Test {
protected:
    template <typename TItem>
    TItem& Make(std::string_view key) {
        // Parented to the canvas root, so that layout and taps work on the tile as they would in a
        // window.
        auto* object = platform::Resources::Instantiate(key, &root.GetTransform());
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<TItem>();
    }

    testsupport::SceneScope scope;
    // Initialized after `scope`, which has to exist before scene objects are created.
    platform::SceneObject& root = framework::UIRootTemplate::Build(nullptr);
};

TEST_F(GameItemUITest, TheTileTemplateGivesItsSizeAndEveryField) {
    auto& item = Make<PreviewGameItemUI>(hub::PreviewGameItemTemplate::Key);
    EXPECT_FLOAT_EQ(item.Size().x, 300);
    EXPECT_FLOAT_EQ(item.Size().y, 380);
    // Covers the template's wiring in one check: a single field left null makes the whole
    // expression false.
    EXPECT_TRUE(item._icon && item._selfCanvasGroup && item._selfRect && item._iconArea && item._aspectRatioFitter &&
                item._name && item._debugText && item._selfButton && item._loader);
    auto& community = Make<CommunityGameItemUI>(hub::CommunityGameItemTemplate::Key);
    EXPECT_FLOAT_EQ(community.Size().y, 380);
}

TEST_F(GameItemUITest, AGameTileShowsTheNameAndADebugLineOnlyInTheEditor) {
    auto& item = Make<PreviewGameItemUI>(hub::PreviewGameItemTemplate::Key);
    const auto game = TidePool();
    item.InitializeModel(game);
    EXPECT_EQ(item.Data(), game);
    EXPECT_EQ(item._name->Text(), "Tide Pool");
    EXPECT_EQ(item._debugText->Text(), "com.mossfern.tidepool\nNative\nPortrait");
    // The debug text is written in any case; outside the editor only its object is switched off.
    EXPECT_FALSE(item._debugText->Object().ActiveSelf());
    // A null entry is refused here, although ResetData may leave the tile without one later.
    EXPECT_THROW(item.InitializeModel(nullptr), platform::ArgumentNullException);
}

TEST_F(GameItemUITest, AMissingIconShowsTheLoadingLookUntilItArrives) {
    auto& item = Make<PreviewGameItemUI>(hub::PreviewGameItemTemplate::Key);
    scope.Step();
    // A null sprite is a valid state for this tile: the icon is dimmed to 0.6 but stays opaque,
    // and the loader runs until a real sprite comes.
    item.InitializeModel(TidePool()).InitializeSprite(nullptr);
    EXPECT_FLOAT_EQ(item._icon->Color().r, 0.6f);
    EXPECT_FLOAT_EQ(item._icon->Color().a, 1);
    EXPECT_TRUE(item._loader->Object().ActiveSelf());
    EXPECT_TRUE(item._loader->FillTween().IsActive());

    item.InitializeSprite(SpriteOf(200, 100));
    EXPECT_FLOAT_EQ(item._icon->Color().r, 1);
    EXPECT_NE(item._icon->Sprite(), nullptr);
    EXPECT_FALSE(item._loader->Object().ActiveSelf());
    // 200 / 100 = 2, the width over the height of the sprite just set.
    EXPECT_FLOAT_EQ(item._aspectRatioFitter->AspectRatio(), 2);
}

// Subscribers outlive the entry, so a click handler on a tile must be ready to receive null.
TEST_F(GameItemUITest, ATapRaisesTheEntryEvenAfterItWasReset) {
    auto& item = Make<PreviewGameItemUI>(hub::PreviewGameItemTemplate::Key);
    const auto game = TidePool();
    item.InitializeModel(game).InitializeSprite(SpriteOf(8, 8));
    std::vector<std::shared_ptr<GamePreviewModel>> taps;
    item.OnClickToItem().Add([&](const std::shared_ptr<GamePreviewModel>& tapped) { taps.push_back(tapped); });
    platform::PointerDriver pointer(&scope.Frames());
    scope.Step();
    pointer.Tap(item.Object());
    // Drops the entry but keeps the subscribers, which is why the second tap still arrives and
    // carries null.
    item.ResetData();
    pointer.Tap(item.Object());
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_EQ(taps[0], game);
    EXPECT_EQ(taps[1], nullptr);
    // This, not ResetData, is what silences a tile; the count stays at 2 after the third tap.
    item.ClearEventSubscribers();
    pointer.Tap(item.Object());
    EXPECT_EQ(taps.size(), 2u);
}

TEST_F(GameItemUITest, AlphaHidesTheTileInPlace) {
    auto& item = Make<PreviewGameItemUI>(hub::PreviewGameItemTemplate::Key);
    // Hides by alpha alone. The object stays active and so keeps its place in the row, where
    // SetActive(false) would take it out of the layout.
    item.SetAlpha(false);
    EXPECT_FLOAT_EQ(item._selfCanvasGroup->Alpha(), 0);
    EXPECT_TRUE(item.Object().ActiveSelf());
    // The two switches are independent: the alpha stays 1 on an inactive object.
    item.SetAlpha(true).SetActive(false);
    EXPECT_FLOAT_EQ(item._selfCanvasGroup->Alpha(), 1);
    EXPECT_FALSE(item.Object().ActiveSelf());
}

TEST_F(GameItemUITest, ACommunityTileNeedsItsEntryAndItsIcon) {
    auto& item = Make<CommunityGameItemUI>(hub::CommunityGameItemTemplate::Key);
    auto app = std::make_shared<hub::CommunityGameData>();
    app->name = "Brindle Solitaire";
    app->androidBundle = "com.brindlecove.solitaire";
    EXPECT_THROW(item.InitializeModel(nullptr), platform::ArgumentNullException);
    item.InitializeModel(app);
    EXPECT_EQ(item._name->Text(), "Brindle Solitaire");
    // Only the Android bundle is set, so the part after the line break is empty, but the break
    // itself remains.
    EXPECT_EQ(item._debugText->Text(), "com.brindlecove.solitaire\n");
    // The icon is still null at this point. Whoever fills a community tile must wait for the icon,
    // as there is no loading look to fall back on.
    EXPECT_THROW(item.InitializeSprite(app->icon), platform::ArgumentNullException);
    app->icon = SpriteOf(90, 120);
    item.InitializeSprite(app->icon);
    EXPECT_EQ(item._icon->Sprite(), app->icon);
    // 90 / 120 = 0.75, so a portrait icon gives a ratio below 1.
    EXPECT_FLOAT_EQ(item._aspectRatioFitter->AspectRatio(), 0.75f);
}

}  // namespace
