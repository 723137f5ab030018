#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "hub/catalog/HubCatalogDTO.h"
#include "hub/catalog/IHubCatalog.h"

namespace hub {

// The home catalog from one static file, read once successfully: a failed read
// leaves no queue and the next call reads again. After the first successful read
// the queue only empties. Main thread only.
//
// Made with std::make_shared: a running operation keeps its source alive.
class CatalogStatic final : public IHubCatalog, public std::enable_shared_from_this<CatalogStatic> {
public:
    template <typename T>
    struct DataDTOCategoryWrapper {
        std::string Name;
        T Data;
    };

    // Writes the plain line "Static config: " + the address.
    CatalogStatic(std::string staticUrl, std::shared_ptr<IServerLoaderDirector> loader);

    // 0 while the file has not been read.
    int CountBuffered() const override;
    // Reads the file when it has not been read; fails when it still is not, or when
    // `token` is cancelled.
    platform::Task<LoadResult<CatalogBatch>> LoadNextAsync(int count, platform::CancellationToken token,
                                                            ProgressSink progress) override;
    // Reads the file when it has not been read; true once it has and `token` is not cancelled.
    platform::Task<bool> BufferNewPageAsync(platform::CancellationToken token, ProgressSink progress) override;

    // Downloads and reads the file; the queue is made only from a readable document.
    platform::Task<void> LoadBufferCatalogAsync(platform::CancellationToken token, ProgressSink progress);
    // A new queue of (group name, game) for every game of every group, taken from the page.
    void FillBuffer(HubCatalogDTO&& page);
    // See HubJsonReader::Read; a document without "data" (no line) or with a group
    // without a "bundles" array is none.
    std::optional<HubCatalogDTO> TryDeserializeHubDTOJson(std::string_view json) const;

private:
    using Self = std::shared_ptr<CatalogStatic>;

    static platform::Task<void> LoadBufferCatalog(Self self, platform::CancellationToken token,
                                                  ProgressSink progress);
    static platform::Task<LoadResult<CatalogBatch>> LoadNext(Self self, int count, platform::CancellationToken token,
                                                             ProgressSink progress);
    static platform::Task<bool> BufferNewPage(Self self, platform::CancellationToken token, ProgressSink progress);

    std::string _staticUrl;
    std::shared_ptr<IServerLoaderDirector> _loader;
    std::optional<std::deque<DataDTOCategoryWrapper<GameDataDTO>>> _buffer;
};

}  // namespace hub
