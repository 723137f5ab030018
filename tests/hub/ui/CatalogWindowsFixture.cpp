/*
 * Builds the sample games and groups that catalog tests feed to the windows, registers the fake
 * services, and reduces rows and cells to plain strings that a test can compare. The fakes bound
 * in BindTo are the ones the test keeps hold of, so data set on them reaches the windows. Outline
 * describes row data whether or not a cell shows it, while VisibleGames reads the list's active
 * cells.
 */
#include "tests/hub/ui/CatalogWindowsFixture.h"

#include "hub/ui/CatalogContainerHorizontal.h"
#include "hub/ui/CatalogData.h"
#include "hub/ui/CategoryData.h"
#include "hub/ui/ScrollerHorizontalScroll.h"

namespace uitest {

// Counts from 0, so Games("p", 4) gives p0 to p3, and a count of zero or less gives an empty list.
// Two calls with the same prefix give equal names and bundles in separate objects.
GameList Games(const std::string& prefix, int count) {
    GameList games;
    for (int i = 0; i < count; ++i) {
        auto game = std::make_shared<hub::GamePreviewModel>();
        game->name = prefix + std::to_string(i);
        game->bundle = "com.test." + game->name;
        game->ImageUri = "http://icons.test/" + game->name + ".png";
        game->provider = hub::GameProvider::Native;
        games.push_back(std::move(game));
    }
    return games;
}

std::shared_ptr<hub::GameContainer> Group(std::optional<std::string> id, std::string name, GameList games) {
    auto group = std::make_shared<hub::GameContainer>();
    group->id = std::move(id);
    group->name = std::move(name);
    group->games = std::move(games);
    return group;
}

void CatalogServices::BindTo(platform::DiContainer& container) {
    container.Bind<hub::IHubCatalogDirector>().FromInstance(catalog);
    container.Bind<hub::IHubCategoryDirector>().FromInstance(categories);
    container.Bind<hub::IRecentlyPlayedGamesDirector>().FromInstance(recent);
    container.Bind<hub::ISpriteLazyLoaderDirector>().FromInstance(icons);
    container.Bind<hub::IAnalyticsDirector>().FromInstance(analytics);
    container.Bind<hub::IHubGameLoader>().FromInstance(games);
}

namespace {

// Serves both row families, as the casts try the catalog rows first and then the category rows. A
// row that matches none of the six types adds no entry, so the outline can be shorter than the
// list.
template <typename TRows>
std::vector<std::string> RowOutline(const TRows& rows) {
    std::vector<std::string> outline;
    for (const auto& row : rows) {
        if (const auto* header = dynamic_cast<const hub::HeaderCatalog*>(row.get())) {
            outline.push_back("H:" + header->Title);
        } else if (const auto* horizontal = dynamic_cast<const hub::HorizontalCatalog*>(row.get())) {
            outline.push_back("R" + std::to_string(horizontal->Games.size()));
        } else if (const auto* container = dynamic_cast<const hub::ContainerCatalog*>(row.get())) {
            outline.push_back("C" + std::to_string(container->Games.size()));
        } else if (const auto* header = dynamic_cast<const hub::HeaderCategory*>(row.get())) {
            outline.push_back("H:" + header->Title);
        } else if (const auto* horizontal = dynamic_cast<const hub::HorizontalCategory*>(row.get())) {
            // This row reaches its games through a pointer, which must be set; an empty list gives
            // R0.
            outline.push_back("R" + std::to_string(horizontal->Games->size()));
        } else if (const auto* container = dynamic_cast<const hub::ContainerCategory*>(row.get())) {
            outline.push_back("C" + std::to_string(container->Games.size()));
        }
    }
    return outline;
}

}  // namespace

std::vector<std::string> Outline(const std::vector<std::shared_ptr<hub::CatalogData>>& rows) { return RowOutline(rows); }
std::vector<std::string> Outline(const std::vector<std::shared_ptr<hub::CategoryData>>& rows) { return RowOutline(rows); }

std::vector<std::string> VisibleGames(platform::RecyclingListScroller& list) {
    std::vector<std::string> names;
    for (auto* cell : list.ActiveCellViews()) {
        if (auto* row = dynamic_cast<hub::ScrollerHorizontalScroll*>(cell)) {
            for (auto* item : row->GetActiveView()) names.push_back(item->Data()->name);
        } else if (auto* container = dynamic_cast<hub::CatalogContainerHorizontal*>(cell)) {
            for (const auto& slot : container->Instances())
                if (slot->Data()) names.push_back(slot->Data()->name);
        }
    }
    return names;
}

}  // namespace uitest
