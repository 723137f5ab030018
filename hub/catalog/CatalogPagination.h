#pragma once

#include <memory>
#include <optional>
#include <string>

#include "hub/catalog/HubCatalogDTO.h"
#include "hub/catalog/IHubCatalog.h"
#include "hub/catalog/Pagination.h"

namespace hub {

// The home catalog, one server page per request ("catalog?page={0}" on the selected
// server). A page without groups, or whose first group has no games, ends it. A page
// with a group that has no "bundles" array is rejected as unreadable.
class CatalogPagination final : public Pagination<GameDataDTO, HubCatalogDTO>, public IHubCatalog {
public:
    CatalogPagination(std::optional<std::string> urlFormat, std::shared_ptr<IServerLoaderDirector> loader);

    int CountBuffered() const override;
    platform::Task<LoadResult<CatalogBatch>> LoadNextAsync(int count, platform::CancellationToken token,
                                                            ProgressSink progress) override;
    platform::Task<bool> BufferNewPageAsync(platform::CancellationToken token, ProgressSink progress) override;

    std::optional<HubCatalogDTO> TryDeserializeHubDTOJson(std::string_view from, std::string_view json) const override;

protected:
    void BufferContainer(HubCatalogDTO* page) override;
};

}  // namespace hub
