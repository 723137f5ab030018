/*
 * Tests the cells that the catalog's lists recycle: the container with its fixed slots, the
 * category header and the horizontally scrolling row. Each test builds a cell under a common UI
 * root, fills it through Initialize, and then taps it or delivers icons through the fake sprite
 * loader. Much of it concerns reuse, where a cell filled a second time must not show, raise or
 * listen to anything of its former content. The games are shared records, so a tile and the list
 * it came from refer to the same object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/windows/UIRootTemplate.h"
#include "hub/ui/CatalogCellTemplates.h"
#include "hub/ui/CatalogContainerHorizontal.h"
#include "hub/ui/PreviewGameItemTemplate.h"
#include "hub/ui/ScrollerHeaderAbyss.h"
#include "hub/ui/ScrollerHorizontalScroll.h"
#include "platform/scene/Resources.h"
#include "platform/ui/PointerDriver.h"
#include "tests/hub/ui/FakeSpriteLoader.h"
#include "tests/support/SceneScope.h"

namespace {

using hub::GamePreviewModel;
using GameList = std::vector<std::shared_ptr<GamePreviewModel>>;

// Names, bundles and icon addresses are numbered from zero, so Games("full", 3) runs from "full 0"
// to "full 2". Different prefixes give different icon addresses, which lets a test tell old
// content from new.
GameList Games(const std::string& prefix, int count) {
    GameList games;
    for (int i = 0; i < count; ++i) {
        auto game = std::make_shared<GamePreviewModel>();
        game->name = prefix + " " + std::to_string(i);
        game->bundle = "com.test." + prefix + std::to_string(i);
        game->ImageUri = "http://icons.test/" + prefix + std::to_string(i) + ".png";
        games.push_back(game);
    }
    return games;
}

class CatalogCellsTest : public ::testing::Test {
protected:
    template <typename TCell>
    TCell& Make(std::string_view key) {
        auto* object = platform::Resources::Instantiate(key, &root.GetTransform());
        EXPECT_NE(object, nullptr);
        // Runs a frame so that the new cell has been through one before a test uses it.
        scope.Step();
        return *object->GetComponent<TCell>();
    }
    void Tap(const platform::SceneObject& target) {
        scope.Step();
        pointer.Tap(target);
    }

    // Declared first because members are initialised in order and the pointer driver below takes
    // its frames from this scope.
    testsupport::SceneScope scope;
    platform::SceneObject& root = framework::UIRootTemplate::Build(nullptr);
    platform::PointerDriver pointer{&scope.Frames()};
    std::shared_ptr<uitest::FakeSpriteLoader> loader = std::make_shared<uitest::FakeSpriteLoader>();
};

TEST_F(CatalogCellsTest, AContainerReusedForAShorterRowHidesTheSpareSlotsAndIgnoresTheirTaps) {
    auto& cell = Make<hub::CatalogContainerHorizontal>(hub::CatalogCellTemplates::ContainerKey);
    std::vector<std::string> clicked;
    cell.OnClickToGame().Add([&](const std::shared_ptr<GamePreviewModel>& game) { clicked.push_back(game->name); });

    cell.Initialize(Games("full", 3));
    // Fills the same cell again with one game instead of three. The slots stay in the list, and
    // the two spare ones become transparent and lose their data.
    cell.Initialize(Games("last", 1));
    ASSERT_EQ(cell.Instances().size(), 3u);
    const std::vector<float> alphas{1, 0, 0};
    for (std::size_t k = 0; k < 3; ++k) {
        auto& slot = *cell.Instances()[k];
        EXPECT_EQ(slot.Object().Name(), "Container Cell [" + std::to_string(k) + "]");
        EXPECT_FLOAT_EQ(slot._selfCanvasGroup->Alpha(), alphas[k]) << k;
        EXPECT_EQ(slot.Data() != nullptr, k == 0) << "a slot without a game forgets its old one";
    }
    // The spare slots are still objects that can be tapped, so hiding them is not enough: a tap
    // must not raise the game they held before.
    Tap(cell.Instances()[1]->Object());
    Tap(cell.Instances()[2]->Object());
    EXPECT_TRUE(clicked.empty());
    Tap(cell.Instances()[0]->Object());
    EXPECT_EQ(clicked, std::vector<std::string>{"last 0"});
}

TEST_F(CatalogCellsTest, AContainerWithoutPreparedSlotsMakesThemOnceForAFullRow) {
    // Builds a template whose cell has a tile to copy but no slots yet, unlike the stock
    // container, so that the cell has to make them itself.
    auto& shell = platform::Resources::MakeTemplate([](platform::Transform* parent) -> platform::SceneObject& {
        auto& row = platform::SceneObject::CreateUI("Bare", parent);
        auto& cell = row.AddComponent<hub::CatalogContainerHorizontal>();
        cell._selfRect = row.GetRectTransform();
        cell._previewGameTemplate = platform::Resources::Load(hub::PreviewGameItemTemplate::Key)
                                        ->GetComponent<hub::PreviewGameItemUI>();
        return row;
    });
    auto& cell = platform::SceneObject::Instantiate(shell, &root.GetTransform())
                     .GetComponent<hub::CatalogContainerHorizontal>()
                     ->Initialize(Games("a", 3));
    EXPECT_EQ(cell.Instances().size(), 3u);
    // Kept as a bare address to compare identity later, since equal counts alone would not show
    // whether the slots were replaced.
    const auto* first = cell.Instances()[0].Get();
    // Goes down to two games and back to three, so a cell that dropped or added a slot on the way
    // would end with another count or another first slot.
    cell.Initialize(Games("b", 2)).Initialize(Games("c", 3));
    EXPECT_EQ(cell.Instances().size(), 3u);
    EXPECT_EQ(cell.Instances()[0].Get(), first) << "slots are kept, not remade";
    // Counts the children as well, which would reveal leftover tiles that the slot list no longer
    // mentions.
    EXPECT_EQ(cell.GetTransform().ChildCount(), 3u);
}

TEST_F(CatalogCellsTest, AContainerSlotWithoutAnIconShowsTheLoadingLook) {
    auto& cell = Make<hub::CatalogContainerHorizontal>(hub::CatalogCellTemplates::ContainerKey);
    auto games = Games("g", 2);
    // Only the second game has its icon before the cell is filled, so the two slots show the
    // loading look and the finished look side by side.
    games[1]->icon = loader->Deliver(games[1]->ImageUri);
    cell.Initialize(games);
    EXPECT_TRUE(cell.Instances()[0]->_loader->Object().ActiveSelf());
    EXPECT_FALSE(cell.Instances()[1]->_loader->Object().ActiveSelf());
    EXPECT_EQ(cell.Instances()[1]->_icon->Sprite(), games[1]->icon);
}

TEST_F(CatalogCellsTest, ATappedCategoryHeaderRaisesItsIdAndTheTitleAsShown) {
    auto& header = Make<hub::ScrollerHeaderAbyss>(hub::CatalogCellTemplates::HeaderAbyssKey);
    header.Initialize("Puzzles", "cat-7");
    // Changes the label after Initialize, to show that the event carries the text on display and
    // not the title passed in. The id still comes from Initialize.
    header._title->SetText("Puzzles & More");
    std::vector<std::string> raised;
    header.OnClickAbyss().Add([&](const std::string& id, const std::string& title) {
        raised.push_back(id);
        raised.push_back(title);
    });
    Tap(header.Object());
    EXPECT_EQ(raised, (std::vector<std::string>{"cat-7", "Puzzles & More"}));
    EXPECT_FALSE(header._debugText->Object().ActiveSelf()) << "the id line is the editor's only";
    header.ClearEventListeners();
    Tap(header.Object());
    // One tap adds two entries, the id and the title, so a size of two means the second tap raised
    // nothing.
    EXPECT_EQ(raised.size(), 2u);
}

class HorizontalRowTest : public CatalogCellsTest {
protected:
    hub::ScrollerHorizontalScroll& Row() {
        auto& row = Make<hub::ScrollerHorizontalScroll>(hub::CatalogCellTemplates::HorizontalScrollKey);
        // The row's size decides how many tiles fit, so it is set here, before a test calls
        // Initialize.
        row._selfRect->SetSizeDelta({hub::CatalogCellTemplates::Width, hub::CatalogCellTemplates::RowHeight});
        return row;
    }
    // Lists the names of the tiles that exist at the moment, not of the row's whole list.
    static std::vector<std::string> Shown(const hub::ScrollerHorizontalScroll& row) {
        std::vector<std::string> names;
        for (auto* item : row.GetActiveView()) names.push_back(item->Data()->name);
        return names;
    }
};

TEST_F(HorizontalRowTest, TheRowShowsItsGamesFromTheFirstAndRequestsTheirIcons) {
    auto& row = Row();
    const auto games = std::make_shared<GameList>(Games("h", 8));
    row.Initialize(games, loader);
    const auto shown = Shown(row);
    ASSERT_FALSE(shown.empty());
    EXPECT_LT(shown.size(), 8u) << "only what fits is made";
    EXPECT_EQ(shown.front(), "h 0");
    EXPECT_EQ(loader->requests.size() % 8, 0u) << "every game of the row is asked for";
    EXPECT_EQ(row.GetActiveView().front()->Object().Name(), "Model index=0 cell=0");
}

TEST_F(HorizontalRowTest, AnIconReachesOnlyTheVisibleTilesOfItsGame) {
    auto& row = Row();
    auto list = Games("h", 8);
    list[5]->ImageUri = list[0]->ImageUri;  // the same icon, far off screen
    row.Initialize(std::make_shared<GameList>(list), loader);
    // Delivered after Initialize, so the sprite has to travel through the row's listener to the
    // tile.
    const auto sprite = loader->Deliver(list[0]->ImageUri);
    const auto items = row.GetActiveView();
    EXPECT_EQ(items[0]->_icon->Sprite(), sprite);
    // Game 5 shares the icon but has no visible tile, and the visible neighbours have other
    // addresses, so the sprite may appear on the first tile alone.
    for (std::size_t i = 1; i < items.size(); ++i) EXPECT_EQ(items[i]->_icon->Sprite(), nullptr) << i;
}

TEST_F(HorizontalRowTest, AReusedRowStartsAtItsFirstGameAndHearsOnlyItsNewIcons) {
    auto& row = Row();
    const auto before = Games("old", 8);
    row.Initialize(std::make_shared<GameList>(before), loader);
    // Scrolls away from the start, so that the later check for "new 0" proves the reused row went
    // back to its first game.
    row._detailScroller->SetScrollPosition(900);
    EXPECT_NE(Shown(row).front(), "old 0");
    row.CancelView();
    EXPECT_EQ(loader->Listeners(), 0u) << "a recycled row stops listening";

    const auto after = Games("new", 8);
    row.Initialize(std::make_shared<GameList>(after), loader);
    EXPECT_EQ(Shown(row).front(), "new 0");
    EXPECT_EQ(loader->Listeners(), 1u);
    // Filling a row again without CancelView in between must replace the listener, or one icon
    // would be handled twice.
    row.Initialize(std::make_shared<GameList>(after), loader);
    EXPECT_EQ(loader->Listeners(), 1u) << "initialising twice leaves one listener";
    // An icon of the former list arrives late. The new games have other addresses, so no tile may
    // take it.
    loader->Deliver(before[0]->ImageUri);
    for (auto* item : row.GetActiveView()) EXPECT_EQ(item->_icon->Sprite(), nullptr);
}

TEST_F(HorizontalRowTest, ATappedTileRaisesItsGameToTheRowsListeners) {
    auto& row = Row();
    const auto games = Games("h", 4);
    row.Initialize(std::make_shared<GameList>(games), loader);
    std::vector<std::shared_ptr<GamePreviewModel>> clicked;
    row.OnClickToGame().Add([&](const std::shared_ptr<GamePreviewModel>& game) { clicked.push_back(game); });
    Tap(row.GetActiveView()[1]->Object());
    ASSERT_EQ(clicked.size(), 1u);
    // Compares pointers: listeners get the very record from the list, not a copy with the same
    // name.
    EXPECT_EQ(clicked[0], games[1]) << "the row's own record";
    row.ClearEventSubscribers();
    Tap(row.GetActiveView()[1]->Object());
    EXPECT_EQ(clicked.size(), 1u);
}

}  // namespace
