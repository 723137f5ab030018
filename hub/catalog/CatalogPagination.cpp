#include "hub/catalog/CatalogPagination.h"

#include <utility>

#include "hub/catalog/CatalogEntries.h"

namespace hub {

using Base = Pagination<GameDataDTO, HubCatalogDTO>;

CatalogPagination::CatalogPagination(std::optional<std::string> urlFormat,
                                     std::shared_ptr<IServerLoaderDirector> loader)
    : Base(std::move(urlFormat), std::move(loader)) {}

int CatalogPagination::CountBuffered() const { return Base::CountBuffered(); }

platform::Task<LoadResult<CatalogBatch>> CatalogPagination::LoadNextAsync(int count, platform::CancellationToken token,
                                                                           ProgressSink progress) {
    return Base::LoadNextAsync(count, std::move(token), std::move(progress));
}

platform::Task<bool> CatalogPagination::BufferNewPageAsync(platform::CancellationToken token, ProgressSink progress) {
    return Base::BufferNewPageAsync(std::move(token), std::move(progress));
}

std::optional<HubCatalogDTO> CatalogPagination::TryDeserializeHubDTOJson(std::string_view from,
                                                                         std::string_view json) const {
    return HubJsonReader::Read<HubCatalogDTO>(from, json, &CatalogEntries::RequireBundles);
}

void CatalogPagination::BufferContainer(HubCatalogDTO* page) {
    if (page == nullptr || !page->data || page->data->empty() || !page->data->front().bundles ||
        page->data->front().bundles->empty()) {
        IsEndReached = true;
        return;
    }
    CatalogEntries::Append(std::move(*page), Buffer);
}

}  // namespace hub
