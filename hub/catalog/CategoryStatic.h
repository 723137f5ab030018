#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hub/catalog/CategoryDTO.h"
#include "hub/catalog/HubCatalogDTO.h"
#include "hub/catalog/LoadResult.h"
#include "hub/server/IServerLoaderDirector.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace hub {

// The category list (every category with all its games) from one document, read
// once successfully and then handed out. Main thread only.
//
// Made with std::make_shared: a running operation keeps its source alive.
class CategoryStatic final : public std::enable_shared_from_this<CategoryStatic> {
public:
    CategoryStatic(std::string staticUrl, std::shared_ptr<IServerLoaderDirector> loader);

    // Up to `count` categories from the front of the queue, reading the document
    // first when it has not been read; fails when it still is not, or when `token`
    // is cancelled.
    platform::Task<LoadResult<std::vector<CategoryDTO>>> LoadNextAsync(int count, platform::CancellationToken token,
                                                                        ProgressSink progress);
    // Downloads and reads the document; true when it gave at least one category.
    platform::Task<bool> BufferCategoryAsync(platform::CancellationToken token, ProgressSink progress);
    // A new queue of the document's groups in order.
    void FillBuffer(const HubCatalogDTO& page);
    // See HubJsonReader::Read; a document without "data" is none, without a line.
    std::optional<HubCatalogDTO> TryDeserializeHubDTOJson(std::string_view json) const;

private:
    using Self = std::shared_ptr<CategoryStatic>;

    static platform::Task<bool> BufferCategory(Self self, platform::CancellationToken token, ProgressSink progress);
    static platform::Task<LoadResult<std::vector<CategoryDTO>>> LoadNext(Self self, int count,
                                                                         platform::CancellationToken token,
                                                                         ProgressSink progress);

    std::string _staticUrl;
    std::shared_ptr<IServerLoaderDirector> _loader;
    std::optional<std::deque<CategoryDTO>> _buffer;
};

}  // namespace hub
