#pragma once

#include <optional>
#include <string>

#include "hub/localgames/LocalCachedGameData.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace hub {

// The hub's cache of downloaded games.
class ILocalGamesStorageDirector {
public:
    virtual ~ILocalGamesStorageDirector() = default;

    // Unpacks the downloaded zip into the game's folder, keeps the cache within
    // its limits and rewrites the game's page. absolutePath (the persistent data
    // folder) is not read.
    virtual LocalCachedGameData SaveZip(const std::string& id, const std::string& zipSourcePath,
                                        const std::string& absolutePath) = 0;
    // As SaveZip, with the unpacking and the page rewrite off the main thread, so
    // frames go on meanwhile; the game is put in place and recorded on the main
    // thread once they are done. Cancelling stops the unpacking and leaves the
    // cache as it was (the task is then cancelled).
    virtual platform::Task<LocalCachedGameData> SaveZipAsync(std::string id,
                                                             std::string zipSourcePath,
                                                             std::string absolutePath,
                                                             platform::CancellationToken token) = 0;
    virtual std::optional<LocalCachedGameData> TryGetCachedGameData(const std::string& id) = 0;
    // KeyNotFoundException when the game is not cached.
    virtual LocalCachedGameData GetCachedGameData(const std::string& id) = 0;
};

}  // namespace hub
