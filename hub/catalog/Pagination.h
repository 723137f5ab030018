#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/log/Log.h"
#include "hub/core/HubJsonReader.h"
#include "hub/catalog/LoadResult.h"
#include "hub/catalog/OrderedGroups.h"
#include "hub/server/IServerLoaderDirector.h"
#include "platform/core/Exception.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace hub {

// `urlFormat` with every "{0}" replaced by `page` in decimal; nothing else in it is a
// placeholder, so other braces stay as they are.
std::string FormatPageUrl(std::string_view urlFormat, int page);

// A source that reads a server document of type TDto per page number, flattens it
// into a queue of (group name, item) entries and hands them out in batches. Page
// number and end flag only move forward. Main thread only.
//
// Made with std::make_shared: a running operation keeps its source alive.
template <typename T, typename TDto>
class Pagination : public std::enable_shared_from_this<Pagination<T, TDto>> {
public:
    struct CategoryWrapper {
        std::string Name;
        T Data;
    };
    using Batch = OrderedGroups<T>;

    virtual ~Pagination() = default;

    // Set by the page that had nothing more; from then on every buffering asks
    // for that page again.
    bool IsEndReached = false;
    std::deque<CategoryWrapper> Buffer;

    virtual int CountBuffered() const { return static_cast<int>(Buffer.size()); }

    // Up to `count` entries, buffering further pages while the queue runs dry: all of
    // them when the end comes first. Empty at once for a `count` of 0 or less and after
    // the end. Fails when `token` is cancelled while buffering.
    virtual platform::Task<LoadResult<Batch>> LoadNextAsync(int count, platform::CancellationToken token,
                                                             ProgressSink progress) {
        return LoadNext(this->shared_from_this(), count, std::move(token), std::move(progress));
    }

    // Reads the current page into the queue; true when there was a page (also the
    // one that ends the data) and `token` is not cancelled. The page number moves on
    // unless the page set the end flag.
    virtual platform::Task<bool> BufferNewPageAsync(platform::CancellationToken token, ProgressSink progress) {
        return BufferNewPage(this->shared_from_this(), std::move(token), std::move(progress));
    }

    // The current page; nothing for empty text, a server error (5xx), a cancelled
    // `token` or a text that is no page. The download's cancellation error is passed on.
    platform::Task<std::optional<TDto>> LoadNewDTOPage(platform::CancellationToken token, ProgressSink progress) {
        return LoadNewPage(this->shared_from_this(), std::move(token), std::move(progress));
    }

    // See HubJsonReader::Read.
    virtual std::optional<TDto> TryDeserializeHubDTOJson(std::string_view from, std::string_view json) const {
        return HubJsonReader::Read<TDto>(from, json);
    }

protected:
    // ArgumentNullException "urlFormat" when the format is absent.
    Pagination(std::optional<std::string> urlFormat, std::shared_ptr<IServerLoaderDirector> loader)
        : _urlFormat(RequireFormat(std::move(urlFormat))), _loader(std::move(loader)) {}

    // Flattens one page into Buffer (taking its records), or sets the end flag;
    // `page` may be null.
    virtual void BufferContainer(TDto* page) = 0;

    std::string _urlFormat;
    std::shared_ptr<IServerLoaderDirector> _loader;
    int _currentPage = 1;

private:
    using Self = std::shared_ptr<Pagination>;

    static std::string RequireFormat(std::optional<std::string> urlFormat) {
        if (!urlFormat) throw platform::ArgumentNullException("urlFormat");
        return *std::move(urlFormat);
    }

    static platform::Task<std::optional<TDto>> LoadNewPage(Self self, platform::CancellationToken token,
                                                           ProgressSink progress) {
        const std::string address = FormatPageUrl(self->_urlFormat, self->_currentPage);
        const TextResponse response = co_await self->_loader->LoadTextAsync(address, token, std::move(progress));
        const std::string& text = response.Text;
        // A server failure is no page and no end: the next call asks for the same page again.
        if (token.IsCancellationRequested() || text.empty() || response.IsServerError()) co_return std::nullopt;
        framework::Log::Marked(framework::Log::InfoType(), "Pagination config: " + address,
                               framework::Log::Color::Green);
        co_return self->TryDeserializeHubDTOJson(address, text);
    }

    static platform::Task<bool> BufferNewPage(Self self, platform::CancellationToken token, ProgressSink progress) {
        std::optional<TDto> page = co_await self->LoadNewDTOPage(token, std::move(progress));
        if (!page || token.IsCancellationRequested()) co_return false;
        self->BufferContainer(&*page);
        if (!self->IsEndReached) ++self->_currentPage;
        co_return true;
    }

    static platform::Task<LoadResult<Batch>> LoadNext(Self self, int count, platform::CancellationToken token,
                                                      ProgressSink progress) {
        Batch batch;
        int taken = 0;
        while (taken < count && !self->IsEndReached) {
            if (self->Buffer.empty()) {
                const bool buffered = co_await self->BufferNewPageAsync(token, progress);
                if (token.IsCancellationRequested()) co_return LoadResult<Batch>::Fail();
                if (!buffered) co_return LoadResult<Batch>::Success(std::move(batch));
            }
            for (; !self->Buffer.empty() && taken < count; ++taken) {
                CategoryWrapper& entry = self->Buffer.front();
                batch.Add(entry.Name, std::move(entry.Data));
                self->Buffer.pop_front();
            }
        }
        co_return LoadResult<Batch>::Success(std::move(batch));
    }
};

}  // namespace hub
