#pragma once

#include <memory>
#include <vector>
#include <string>

#include "hub/catalog/GameContainer.h"
#include "hub/server/IServerLoaderDirector.h"
#include "platform/core/Event.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace hub {

// The home catalog: named rows of games, loaded page by page. Main thread only.
class IHubCatalogDirector {
public:
    virtual ~IHubCatalogDirector() = default;

    // The rows: the live list itself, kept for the director's life.
    virtual const std::vector<std::shared_ptr<GameContainer>>& Container() const = 0;
    // Raised after a load added games.
    virtual platform::Event<>& OnCatalogUpdate() = 0;
    // Empties the rows and loads the first page: the limited catalog, the backend's
    // pages (tested group `analyticsTest`, none for "null") or, when no server was
    // selected, the static catalog at `backupUrl`.
    virtual platform::Task<bool> InitializeAsync(std::string analyticsTest, std::string backupUrl,
                                                 platform::CancellationToken token, ProgressSink progress) = 0;
    // Loads the next page into the rows; false when it could not be read. True without
    // an event when nothing came (the end, the limited catalog, or before InitializeAsync).
    virtual platform::Task<bool> LoadNextPartData(ProgressSink progress) = 0;
};

}  // namespace hub
