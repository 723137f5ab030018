/*
 * Maintains a two-row block at the front of the home window's row list from the ids of recently
 * played games. Update resolves those ids to models found in the catalog, the categories and the
 * current category, then adds, refreshes or removes the block. The row list belongs to the caller
 * and is changed in place. The block is recognized by its position, title and row types, so no
 * flag is kept between calls.
 */
#include "hub/ui/RecentlyPlayedGamesView.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "hub/ui/GameSelectionWindowViewUI.h"

namespace hub {

RecentlyPlayedGamesView::RecentlyPlayedGamesView(GameSelectionWindowViewUI& window,
                                                 std::shared_ptr<IHubCatalogDirector> hubCatalog,
                                                 std::shared_ptr<IHubCategoryDirector> hubCategory,
                                                 std::shared_ptr<IRecentlyPlayedGamesDirector> recentlyPlayed)
    : _hubCatalog(std::move(hubCatalog)),
      _hubCategory(std::move(hubCategory)),
      _recentlyPlayed(std::move(recentlyPlayed)),
      _window(window) {}

bool RecentlyPlayedGamesView::Update(Rows& data) {
    const auto games = GetExistRecentlyPlayed();
    // Read before the rows change, since afterwards the pair is there whether or not it was just
    // added.
    const bool had = HasRecentlyPlayedData(data);
    if (games.empty()) return SafeDeleteRecentlyPlayedFromData(data);
    UpdateActiveList(*AddOrCreateRecentlyPlayedData(data), games);
    return !had;
}

// Collects in source order, so when two sources hold a game with the same id, the model from the
// earlier one is kept. The final sort replaces this order with that of the ids.
RecentlyPlayedGamesView::GameList RecentlyPlayedGamesView::GetExistRecentlyPlayed() const {
    const auto ids = _recentlyPlayed->Get();
    if (ids.empty()) return {};
    GameList collected;
    for (const auto& row : _hubCatalog->Container())
        for (const auto& game : row->games) TryAddToRecentlyGames(ids, game, collected);
    for (const auto& category : _hubCategory->Categories())
        for (const auto& game : category->games) TryAddToRecentlyGames(ids, game, collected);
    if (const auto current = _hubCategory->Category())
        for (const auto& game : current->games) TryAddToRecentlyGames(ids, game, collected);
    return SortObjectsByIdOrder(ids, collected);
}

void RecentlyPlayedGamesView::TryAddToRecentlyGames(const std::vector<std::string>& recentlyPlayedGamesId,
                                                    const std::shared_ptr<GamePreviewModel>& gameModel,
                                                    GameList& allItems) {
    if (!gameModel) return;
    const auto id = gameModel->Id();
    if (std::find(recentlyPlayedGamesId.begin(), recentlyPlayedGamesId.end(), id) == recentlyPlayedGamesId.end())
        return;
    // The same game can sit in the catalog and in several categories, so ids already collected are
    // skipped.
    const bool known = std::any_of(allItems.begin(), allItems.end(), [&](const auto& game) { return game->Id() == id; });
    if (!known) allItems.push_back(gameModel);
}

// Walks the ids and looks up their models: ids c, x, a with objects a and c give c, a. An id
// without a model leaves no gap, while an id listed twice would appear twice.
RecentlyPlayedGamesView::GameList RecentlyPlayedGamesView::SortObjectsByIdOrder(
    const std::vector<std::string>& orderedIds, const GameList& objects) {
    std::unordered_map<std::string, std::shared_ptr<GamePreviewModel>> byId;
    for (const auto& object : objects) byId.emplace(object->Id(), object);
    GameList sorted;
    for (const auto& id : orderedIds)
        if (const auto it = byId.find(id); it != byId.end()) sorted.push_back(it->second);
    return sorted;
}

// Both rows must match, because removal erases two rows at once: a header with this title but
// another kind of row below it doesn't count.
bool RecentlyPlayedGamesView::HasRecentlyPlayedData(const Rows& data) {
    if (data.size() < 2) return false;
    const auto* header = dynamic_cast<const HeaderCatalog*>(data[0].get());
    return header && header->Title == Title && dynamic_cast<const HorizontalCatalog*>(data[1].get());
}

bool RecentlyPlayedGamesView::SafeDeleteRecentlyPlayedFromData(Rows& data) {
    const bool present = HasRecentlyPlayedData(data);
    if (present) data.erase(data.begin(), data.begin() + 2);
    return present;
}

std::shared_ptr<HorizontalCatalog> RecentlyPlayedGamesView::AddOrCreateRecentlyPlayedData(Rows& data) const {
    // The static cast relies on the check just made, which confirmed the type of row 1.
    if (HasRecentlyPlayedData(data)) return std::static_pointer_cast<HorizontalCatalog>(data[1]);
    const auto* view = _window.Get();
    auto header = std::make_shared<HeaderCatalog>();
    header->Title = Title;
    auto horizontal = std::make_shared<HorizontalCatalog>();
    // Without the window or a template, the rows keep their default cell size.
    if (view) {
        if (const auto* cell = view->HeaderTemplate()) header->CellSize = cell->Size().y;
        if (const auto* cell = view->HorizontalScrollTemplate()) horizontal->CellSize = cell->Size().y;
    }
    // Inserted in reverse: the row goes in first and the header then pushes it to index 1, where
    // HasRecentlyPlayedData expects it.
    data.insert(data.begin(), horizontal);
    data.insert(data.begin(), header);
    return horizontal;
}

void RecentlyPlayedGamesView::UpdateActiveList(HorizontalCatalog& horizontalContainer, const GameList& games) {
    horizontalContainer.Games.clear();
    horizontalContainer.Games.insert(horizontalContainer.Games.end(), games.begin(), games.end());
}

}  // namespace hub
