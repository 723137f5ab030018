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
#include "platform/tasks/CancellationTokenSource.h"

namespace hub {

// Keeps at most 3 games and 100 MiB: each save evicts at most one game, the one
// recorded earliest, never the only one and never the game just saved. A game
// is unpacked and its page rewritten beside its cache folder, then swapped in and
// recorded, so a failed or interrupted save keeps the previous copy; the
// leftovers of a killed process are swept when the director is made (at start).
// Main thread only.
class LocalGamesPersistentStorageDirector final : public ILocalGamesStorageDirector {
public:
    using Inject = platform::Deps<ILocalGamesStructureDirector, IAnalyticsDirector>;
    using Interfaces = platform::Implements<ILocalGamesStorageDirector>;

    LocalGamesPersistentStorageDirector(
        std::shared_ptr<ILocalGamesStructureDirector> localGamesStructureDirector,
        std::shared_ptr<IAnalyticsDirector> analyticsDirector);

    ~LocalGamesPersistentStorageDirector() override;

    LocalCachedGameData SaveZip(const std::string& id, const std::string& zipSourcePath,
                                const std::string& absolutePath) override;
    platform::Task<LocalCachedGameData> SaveZipAsync(std::string id, std::string zipSourcePath,
                                                     std::string absolutePath,
                                                     platform::CancellationToken token) override;
    std::optional<LocalCachedGameData> TryGetCachedGameData(const std::string& id) override;
    LocalCachedGameData GetCachedGameData(const std::string& id) override;

    // Evicts the earliest game other than `keepId` when the cache is over a
    // limit and holds more than one game.
    void UpdateCachedGamesBySetting(std::string_view keepId = {});
    // "{id=size}" for each game in list order.
    std::string GetDebugSizeInfo() const;

private:
    // Unpacks and rewrites beside the cache; touches no member of the director.
    static PreparedGameFolder Prepare(IDirectoryGameComparer& gameDirectory,
                                      ILocalGamesStructureDirector& structureDirector,
                                      const std::string& id, const std::string& zipSourcePath,
                                      const platform::CancellationToken& token);
    LocalCachedGameData Complete(const PreparedGameFolder& prepared);
    static platform::Task<PreparedGameFolder> PrepareInBackground(
        std::shared_ptr<IDirectoryGameComparer> gameDirectory,
        std::shared_ptr<ILocalGamesStructureDirector> structureDirector, std::string id,
        std::string zipSourcePath, platform::CancellationToken token);
    static platform::Task<LocalCachedGameData> SaveInBackground(
        LocalGamesPersistentStorageDirector* self, std::string id, std::string zipSourcePath,
        platform::CancellationToken token);

    std::shared_ptr<IDirectoryGameComparer> _gameDirectory;
    GameStorageSettings _settings;
    std::shared_ptr<ILocalGamesStructureDirector> _localGamesStructureDirector;
    std::shared_ptr<IAnalyticsDirector> _analyticsDirector;
    // Cancelled when the director goes, so background saves never come back to it.
    platform::CancellationTokenSource _lifetime;
};

}  // namespace hub
