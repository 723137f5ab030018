#include "hub/catalog/CategoryStatic.h"

#include <utility>

#include "framework/log/Log.h"
#include "hub/core/HubJsonReader.h"

namespace hub {

using platform::CancellationToken;
using platform::Task;

CategoryStatic::CategoryStatic(std::string staticUrl, std::shared_ptr<IServerLoaderDirector> loader)
    : _staticUrl(std::move(staticUrl)), _loader(std::move(loader)) {}

Task<LoadResult<std::vector<CategoryDTO>>> CategoryStatic::LoadNextAsync(int count, CancellationToken token,
                                                                         ProgressSink progress) {
    return LoadNext(shared_from_this(), count, std::move(token), std::move(progress));
}

Task<bool> CategoryStatic::BufferCategoryAsync(CancellationToken token, ProgressSink progress) {
    return BufferCategory(shared_from_this(), std::move(token), std::move(progress));
}

void CategoryStatic::FillBuffer(const HubCatalogDTO& page) {
    std::deque<CategoryDTO> queue;
    if (page.data) queue.assign(page.data->begin(), page.data->end());
    _buffer = std::move(queue);
}

std::optional<HubCatalogDTO> CategoryStatic::TryDeserializeHubDTOJson(std::string_view json) const {
    auto page = HubJsonReader::Read<HubCatalogDTO>(_staticUrl, json);
    if (page && !page->data) return std::nullopt;
    return page;
}

Task<bool> CategoryStatic::BufferCategory(Self self, CancellationToken token, ProgressSink progress) {
    const TextResponse response = co_await self->_loader->LoadTextAsync(self->_staticUrl, token, std::move(progress));
    const std::string& text = response.Text;
    if (token.IsCancellationRequested() || text.empty() || response.IsServerError()) co_return false;
    framework::Log::Marked(framework::Log::InfoType(), "Category Static: " + self->_staticUrl,
                           framework::Log::Color::Green);
    const auto page = self->TryDeserializeHubDTOJson(text);
    if (!page) co_return false;
    self->FillBuffer(*page);
    co_return !self->_buffer->empty();
}

Task<LoadResult<std::vector<CategoryDTO>>> CategoryStatic::LoadNext(Self self, int count, CancellationToken token,
                                                                    ProgressSink progress) {
    using Result = LoadResult<std::vector<CategoryDTO>>;
    if (!self->_buffer) co_await self->BufferCategoryAsync(token, std::move(progress));
    if (!self->_buffer || token.IsCancellationRequested()) co_return Result::Fail();
    std::vector<CategoryDTO> taken;
    auto& queue = *self->_buffer;
    for (; count > 0 && !queue.empty(); --count) {
        taken.push_back(std::move(queue.front()));
        queue.pop_front();
    }
    co_return Result::Success(std::move(taken));
}

}  // namespace hub
