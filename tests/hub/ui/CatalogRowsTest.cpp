/*
 * Checks how a flat list of games becomes catalog rows. SplitIntoContainerRows cuts it into rows
 * of a given length that refer to the same game objects, and HorizontalCategory::ListOf lends a
 * row the category's own list. Both depend on sharing, so a change made on one side is seen on the
 * other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "hub/ui/CatalogData.h"
#include "hub/ui/CategoryData.h"
#include "hub/ui/ContainerRowSplit.h"
#include "platform/core/Exception.h"

namespace {

using hub::GamePreviewModel;

std::vector<std::shared_ptr<GamePreviewModel>> Games(int count) {
    std::vector<std::shared_ptr<GamePreviewModel>> games;
    for (int i = 0; i < count; ++i) {
        games.push_back(std::make_shared<GamePreviewModel>());
        games.back()->name = "Game " + std::to_string(i);
    }
    return games;
}

// A template because the home rows and the category rows are separate types with the same Games
// member.
template <typename TRow>
std::vector<std::size_t> RowSizes(const std::vector<std::shared_ptr<TRow>>& rows) {
    std::vector<std::size_t> sizes;
    for (const auto& row : rows) sizes.push_back(row->Games.size());
    return sizes;
}

TEST(CatalogRowsTest, AListIsCutIntoRowsOfThreeWithTheRestLast) {
    struct Case {
        int games;
        std::vector<std::size_t> rows;
    };
    // Seven games give rows of 3, 3 and 1, an exact multiple such as 6 leaves no short row, and an
    // empty list gives no row at all.
    const Case cases[] = {{0, {}}, {1, {1}}, {3, {3}}, {6, {3, 3}}, {7, {3, 3, 1}}, {8, {3, 3, 2}}};
    for (const auto& each : cases) {
        const auto games = Games(each.games);
        const auto home = hub::SplitIntoContainerRows<hub::ContainerCatalog>(3, games, {300, 420});
        const auto category = hub::SplitIntoContainerRows<hub::ContainerCategory>(3, games, {300, 420});
        EXPECT_EQ(RowSizes(home), each.rows) << each.games << " games";
        EXPECT_EQ(RowSizes(category), each.rows) << each.games << " games";
        // The cell size is the second number of the pair {300, 420}.
        for (const auto& row : home) EXPECT_FLOAT_EQ(row->CellSize, 420);
    }
}

TEST(CatalogRowsTest, RowsHoldTheListsOwnGamesInOrder) {
    const auto games = Games(5);
    const auto rows = hub::SplitIntoContainerRows<hub::ContainerCatalog>(3, games, {1, 2});
    std::vector<std::shared_ptr<GamePreviewModel>> flat;
    for (const auto& row : rows) flat.insert(flat.end(), row->Games.begin(), row->Games.end());
    // Compares shared pointers, so this asks for the same objects in the same order, not merely
    // equal names.
    EXPECT_EQ(flat, games);
    // An icon set through a row is the list's icon.
    rows[1]->Games[0]->name = "Renamed";
    // With three in a row, the second row begins at index 3 of the list.
    EXPECT_EQ(games[3]->name, "Renamed");
}

TEST(CatalogRowsTest, ACountInLineThatIsNotPositiveIsRefused) {
    EXPECT_THROW(hub::SplitIntoContainerRows<hub::ContainerCatalog>(0, Games(2), {1, 1}),
                 platform::ArgumentOutOfRangeException);
}

TEST(CatalogRowsTest, AHorizontalCategoryRowSharesTheCategoryList) {
    auto container = std::make_shared<hub::GameContainer>();
    container->games = Games(2);
    hub::HorizontalCategory row;
    row.Games = hub::HorizontalCategory::ListOf(container);
    // Added after the row took its list, so the row sees it only if it points at the container's
    // own vector.
    container->games.push_back(std::make_shared<GamePreviewModel>());
    EXPECT_EQ(row.Games->size(), 3u);
    const std::weak_ptr<hub::GameContainer> watched = container;
    container.reset();
    // The row's pointer to the list keeps the whole container alive, so the list stays valid once
    // the last direct owner is gone.
    EXPECT_FALSE(watched.expired());
    EXPECT_EQ(row.Games->size(), 3u);
}

}  // namespace
