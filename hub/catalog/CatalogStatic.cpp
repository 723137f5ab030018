#include "hub/catalog/CatalogStatic.h"

#include <utility>

#include "hub/catalog/CatalogEntries.h"
#include "hub/core/HubJsonReader.h"
#include "platform/engine/EngineLog.h"

namespace hub {

using platform::CancellationToken;
using platform::Task;

CatalogStatic::CatalogStatic(std::string staticUrl, std::shared_ptr<IServerLoaderDirector> loader)
    : _staticUrl(std::move(staticUrl)), _loader(std::move(loader)) {
    platform::EngineLogger::Default().Log(platform::LogType::Log, "Static config: " + _staticUrl);
}

int CatalogStatic::CountBuffered() const { return _buffer ? static_cast<int>(_buffer->size()) : 0; }

Task<LoadResult<CatalogBatch>> CatalogStatic::LoadNextAsync(int count, CancellationToken token,
                                                            ProgressSink progress) {
    return LoadNext(shared_from_this(), count, std::move(token), std::move(progress));
}

Task<bool> CatalogStatic::BufferNewPageAsync(CancellationToken token, ProgressSink progress) {
    return BufferNewPage(shared_from_this(), std::move(token), std::move(progress));
}

Task<void> CatalogStatic::LoadBufferCatalogAsync(CancellationToken token, ProgressSink progress) {
    return LoadBufferCatalog(shared_from_this(), std::move(token), std::move(progress));
}

void CatalogStatic::FillBuffer(HubCatalogDTO&& page) {
    std::deque<DataDTOCategoryWrapper<GameDataDTO>> queue;
    CatalogEntries::Append(std::move(page), queue);
    _buffer = std::move(queue);
}

std::optional<HubCatalogDTO> CatalogStatic::TryDeserializeHubDTOJson(std::string_view json) const {
    auto page = HubJsonReader::Read<HubCatalogDTO>(_staticUrl, json, &CatalogEntries::RequireBundles);
    if (page && !page->data) return std::nullopt;
    return page;
}

Task<void> CatalogStatic::LoadBufferCatalog(Self self, CancellationToken token, ProgressSink progress) {
    const TextResponse response = co_await self->_loader->LoadTextAsync(self->_staticUrl, token, std::move(progress));
    const std::string& text = response.Text;
    if (token.IsCancellationRequested() || text.empty() || response.IsServerError()) co_return;
    if (auto page = self->TryDeserializeHubDTOJson(text)) self->FillBuffer(std::move(*page));
}

Task<LoadResult<CatalogBatch>> CatalogStatic::LoadNext(Self self, int count, CancellationToken token,
                                                       ProgressSink progress) {
    if (!self->_buffer) co_await self->LoadBufferCatalogAsync(token, std::move(progress));
    if (!self->_buffer || token.IsCancellationRequested()) co_return LoadResult<CatalogBatch>::Fail();
    co_return LoadResult<CatalogBatch>::Success(CatalogBatch::Take(*self->_buffer, count));
}

Task<bool> CatalogStatic::BufferNewPage(Self self, CancellationToken token, ProgressSink progress) {
    if (!self->_buffer) co_await self->LoadBufferCatalogAsync(token, std::move(progress));
    co_return !token.IsCancellationRequested() && self->_buffer.has_value();
}

}  // namespace hub
