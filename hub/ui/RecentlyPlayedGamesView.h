#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hub/catalog/GamePreviewModel.h"
#include "hub/catalog/IHubCatalogDirector.h"
#include "hub/catalog/IHubCategoryDirector.h"
#include "hub/localgames/IRecentlyPlayedGamesDirector.h"
#include "hub/ui/CatalogData.h"
#include "platform/di/Deps.h"
#include "platform/scene/Handle.h"

namespace hub {

class GameSelectionWindowViewUI;

// Keeps the "Continue" pair (a header over one sideways row of the games
// played lately, newest first) at the top of the home window's rows.
class RecentlyPlayedGamesView {
public:
    using Inject = platform::Deps<IHubCatalogDirector, IHubCategoryDirector, IRecentlyPlayedGamesDirector>;
    using GameList = std::vector<std::shared_ptr<GamePreviewModel>>;
    using Rows = std::vector<std::shared_ptr<CatalogData>>;

    static constexpr const char* Title = "Continue";

    RecentlyPlayedGamesView(GameSelectionWindowViewUI& window, std::shared_ptr<IHubCatalogDirector> hubCatalog,
                            std::shared_ptr<IHubCategoryDirector> hubCategory,
                            std::shared_ptr<IRecentlyPlayedGamesDirector> recentlyPlayed);

    // True when the pair was added or removed: the list must reload.
    bool Update(Rows& data);
    GameList GetExistRecentlyPlayed() const;
    static bool HasRecentlyPlayedData(const Rows& data);
    static bool SafeDeleteRecentlyPlayedFromData(Rows& data);
    std::shared_ptr<HorizontalCatalog> AddOrCreateRecentlyPlayedData(Rows& data) const;
    // In place: a cell showing the row sees the new games when it reloads.
    static void UpdateActiveList(HorizontalCatalog& horizontalContainer, const GameList& games);
    static void TryAddToRecentlyGames(const std::vector<std::string>& recentlyPlayedGamesId,
                                      const std::shared_ptr<GamePreviewModel>& gameModel, GameList& allItems);
    static GameList SortObjectsByIdOrder(const std::vector<std::string>& orderedIds, const GameList& objects);

private:
    const std::shared_ptr<IHubCatalogDirector> _hubCatalog;
    const std::shared_ptr<IHubCategoryDirector> _hubCategory;
    const std::shared_ptr<IRecentlyPlayedGamesDirector> _recentlyPlayed;
    const platform::Handle<GameSelectionWindowViewUI> _window;
};

}  // namespace hub
