#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "hub/core/IAnalyticsDirector.h"
#include "hub/localgames/GameStorageSettings.h"
#include "hub/localgames/IDirectoryGameComparer.h"
#include "hub/localgames/ILocalGamesStorageDirector.h"
#include "hub/localgames/ILocalGamesStructureDirector.h"
#include "platform/di/Deps.h"

namespace hub {

// Keeps at most 3 games and 100 MiB: each save evicts at most one game, the one
// recorded earliest, never the only one and never the game just saved. Main
// thread only.
class LocalGamesPersistentStorageDirector final : public ILocalGamesStorageDirector {
public:
    using Inject = platform::Deps<ILocalGamesStructureDirector, IAnalyticsDirector>;
    using Interfaces = platform::Implements<ILocalGamesStorageDirector>;

    LocalGamesPersistentStorageDirector(
        std::shared_ptr<ILocalGamesStructureDirector> localGamesStructureDirector,
        std::shared_ptr<IAnalyticsDirector> analyticsDirector);

    LocalCachedGameData SaveZip(const std::string& id, const std::string& zipSourcePath,
                                const std::string& absolutePath) override;
    std::optional<LocalCachedGameData> TryGetCachedGameData(const std::string& id) override;
    LocalCachedGameData GetCachedGameData(const std::string& id) override;

    // Evicts the earliest game other than `keepId` when the cache is over a
    // limit and holds more than one game.
    void UpdateCachedGamesBySetting(std::string_view keepId = {});
    // "{id=size}" for each game in list order.
    std::string GetDebugSizeInfo() const;

private:
    std::unique_ptr<IDirectoryGameComparer> _gameDirectory;
    GameStorageSettings _settings;
    std::shared_ptr<ILocalGamesStructureDirector> _localGamesStructureDirector;
    std::shared_ptr<IAnalyticsDirector> _analyticsDirector;
};

}  // namespace hub
