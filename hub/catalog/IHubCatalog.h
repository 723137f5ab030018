#pragma once

#include "hub/catalog/GameDataDTO.h"
#include "hub/catalog/LoadResult.h"
#include "hub/catalog/OrderedGroups.h"
#include "hub/server/IServerLoaderDirector.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace hub {

// Games by row name, the rows in the order they first came.
using CatalogBatch = OrderedGroups<GameDataDTO>;

// Where the catalog director reads the home catalog from: server pages or the static
// catalog file. Buffering fills a queue; loading hands out what is queued.
class IHubCatalog {
public:
    virtual ~IHubCatalog() = default;

    // Entries waiting in the queue.
    virtual int CountBuffered() const = 0;
    // Up to `count` entries from the front of the queue.
    virtual platform::Task<LoadResult<CatalogBatch>> LoadNextAsync(int count, platform::CancellationToken token,
                                                                    ProgressSink progress) = 0;
    // True when a page (or the file) is available and `token` is not cancelled.
    virtual platform::Task<bool> BufferNewPageAsync(platform::CancellationToken token, ProgressSink progress) = 0;
};

}  // namespace hub
