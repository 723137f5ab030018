#include "hub/catalog/HubCatalogDirector.h"

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "hub/catalog/CatalogPagination.h"
#include "hub/catalog/CatalogStatic.h"
#include "hub/core/TasksExtensions.h"
#include "platform/core/Exception.h"

namespace hub {

using framework::Log;

namespace {

constexpr std::size_t kRowCapacity = 10;
constexpr const char* kLogTag = "[HubCatalog]";

const HubDataDirector::LimitedModeTexts& CatalogTexts() {
    static const HubDataDirector::LimitedModeTexts texts{
        "[HubCatalog] Ads are enabled (is_ad_enabled=true), using full catalog",
        "[HubCatalog] Non-organic traffic detected, using full catalog",
        "[HubCatalog] Install time >1 hour, using full catalog",
        "[HubCatalog] Conditions met for limited catalog: organic=true, fresh=true, ads_enabled=false, referrer='",
        "[HubCatalog] Error checking limited catalog conditions: ",
    };
    return texts;
}

}  // namespace

HubCatalogDirector::HubCatalogDirector(std::shared_ptr<IServerLoaderDirector> loader,
                                       std::shared_ptr<IOrientationDirector> orientationDirector,
                                       std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                                       std::shared_ptr<IServerSelectionDirector> serverSelectionDirector,
                                       std::shared_ptr<IAdsDirector> adsDirector,
                                       std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector)
    : HubDataDirector(std::move(orientationDirector), std::move(analyticsDirector), std::move(loader)),
      _serverSelectionDirector(std::move(serverSelectionDirector)),
      _token(_cts.Token()),
      _adsDirector(std::move(adsDirector)),
      _remoteConfigDirector(std::move(remoteConfigDirector)) {
    if (!_loader) throw platform::ArgumentNullException("loader");
    if (!_orientationDirector) throw platform::ArgumentNullException("orientationDirector");
    if (!_serverSelectionDirector) throw platform::ArgumentNullException("serverSelectionDirector");
    if (!_remoteConfigDirector) throw platform::ArgumentNullException("remoteConfigDirector");
    _categories.reserve(kRowCapacity);
}

platform::Task<bool> HubCatalogDirector::InitializeAsync(std::string analyticsTest, std::string backupUrl,
                                                         platform::CancellationToken, ProgressSink progress) {
    return Initialize(shared_from_this(), std::move(analyticsTest), std::move(backupUrl), std::move(progress));
}

platform::Task<bool> HubCatalogDirector::Initialize(Self self, std::string analyticsTest, std::string backupUrl,
                                                    ProgressSink progress) {
    ++self->_generation;
    self->_categories.clear();
    if (self->ShouldUseLimitedCatalog()) {
        Log::Write("[HubCatalog] Using limited catalog (3 games) because ads are hidden for fresh organic traffic");
        // No page source: paging the limited catalog adds nothing.
        self->_catalog.reset();
        self->LoadLimitedCatalog();
        if (progress) progress(1.0f);
        self->_onCatalogUpdate.Raise();
        co_return true;
    }
    self->_catalog = self->GetHubCatalog(analyticsTest, backupUrl);
    const bool loaded = co_await self->LoadNextPartData(std::move(progress));
    co_return loaded && !self->_token.IsCancellationRequested();
}

platform::Task<bool> HubCatalogDirector::LoadNextPartData(ProgressSink progress) {
    return LoadNext(shared_from_this(), std::move(progress));
}

platform::Task<bool> HubCatalogDirector::LoadNext(Self self, ProgressSink progress) {
    const platform::CancellationToken token = self->_token;
    if (token.IsCancellationRequested()) co_return false;
    const std::shared_ptr<IHubCatalog> catalog = self->_catalog;
    if (!catalog) co_return true;
    const std::uint64_t generation = self->_generation;

    const bool buffered = co_await catalog->BufferNewPageAsync(token, progress);
    if (!buffered || token.IsCancellationRequested() || generation != self->_generation) co_return false;
    const auto batch = co_await catalog->LoadNextAsync(catalog->CountBuffered(), token, {});
    if (!batch.IsSuccess() || token.IsCancellationRequested() || generation != self->_generation) co_return false;

    std::size_t total = 0;
    for (const auto& [name, records] : batch.Data()) total += records.size();
    std::size_t handled = 0;
    std::size_t added = 0;
    for (const auto& [name, records] : batch.Data()) {
        const std::shared_ptr<GameContainer> row = self->GetExistsOrCreateCategory(name);
        for (const GameDataDTO& record : records) {
            auto model = self->TryLoadGameData(record, kLogTag);
            if (token.IsCancellationRequested()) co_return false;
            ++handled;
            if (progress) progress(static_cast<float>(handled) / static_cast<float>(total));
            if (!model) continue;
            row->games.push_back(std::move(model));
            ++added;
        }
    }
    if (added == 0) co_return true;
    self->_onCatalogUpdate.Raise();
    co_return true;
}

std::shared_ptr<IHubCatalog> HubCatalogDirector::GetHubCatalog(const std::string& analyticsTest,
                                                               const std::string& backupUrl) const {
    if (_serverSelectionDirector->SelectedServerMissed()) return std::make_shared<CatalogStatic>(backupUrl, _loader);
    std::string format = _serverSelectionDirector->SelectedServer().AbsoluteUri() + "catalog?page={0}";
    if (analyticsTest != "null") format += "&test=" + platform::Uri::EscapeDataString(analyticsTest);
    format += GetPlatformUrlPostfix();
    return std::make_shared<CatalogPagination>(std::move(format), _loader);
}

std::shared_ptr<GameContainer> HubCatalogDirector::GetExistsOrCreateCategory(const std::string& name) {
    for (const auto& row : _categories)
        if (row->name == name) return row;
    auto row = std::make_shared<GameContainer>();
    row->name = name;
    row->games.reserve(kRowCapacity);
    _categories.push_back(row);
    return row;
}

bool HubCatalogDirector::ShouldUseLimitedCatalog() const { return ShouldUseLimited(CatalogTexts(), *_remoteConfigDirector); }

void HubCatalogDirector::LoadLimitedCatalog() {
    auto row = std::make_shared<GameContainer>();
    row->id = LimitedCatalogId;
    row->name = LimitedCatalogName;
    row->games = MakeLimitedGames();
    std::string titles;
    for (const auto& game : row->games) titles += (titles.empty() ? "" : ", ") + game->name;
    Log::Write(fmt::format("[HubCatalog] Loaded limited catalog with {} games: {}", row->games.size(), titles));
    _categories.push_back(std::move(row));
}

void HubCatalogDirector::Dispose() { TasksExtensions::SafeCancelAndDispose(&_cts); }

}  // namespace hub
