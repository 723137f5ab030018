#include "hub/catalog/HubCategoryDirector.h"

#include <limits>

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "hub/core/TasksExtensions.h"
#include "platform/core/DotNetText.h"
#include "platform/core/Exception.h"

namespace hub {

using framework::Log;

namespace {

constexpr std::size_t kCategoryCapacity = 10;
constexpr const char* kLogTag = "[HubCategory]";

const HubDataDirector::LimitedModeTexts& CategoryTexts() {
    static const HubDataDirector::LimitedModeTexts texts{
        "[HubCategory] Ads are enabled (is_ad_enabled=true), using full categories",
        "[HubCategory] Non-organic traffic detected, using full categories",
        "[HubCategory] Install time >1 hour, using full categories",
        "[HubCategory] Conditions met for limited categories: organic=true, fresh=true, ads_enabled=false, "
        "referrer='",
        "[HubCategory] Error checking limited categories conditions: ",
    };
    return texts;
}

std::shared_ptr<GameContainer> EmptyCategory(std::string id) {
    auto category = std::make_shared<GameContainer>();
    category->id = std::move(id);
    return category;
}

}  // namespace

HubCategoryDirector::HubCategoryDirector(std::shared_ptr<IServerLoaderDirector> loader,
                                         std::shared_ptr<IOrientationDirector> orientationDirector,
                                         std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                                         std::shared_ptr<IServerSelectionDirector> serverSelectionDirector,
                                         std::shared_ptr<IAdsDirector> adsDirector,
                                         std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector)
    : HubDataDirector(std::move(orientationDirector), std::move(analyticsDirector), std::move(loader)),
      _serverSelectionDirector(std::move(serverSelectionDirector)),
      _token(_cts.Token()),
      _adsDirector(std::move(adsDirector)),
      _remoteConfigDirector(std::move(remoteConfigDirector)),
      _category(EmptyCategory("")) {
    if (!_loader) throw platform::ArgumentNullException("loader");
    if (!_orientationDirector) throw platform::ArgumentNullException("orientationDirector");
    if (!_serverSelectionDirector) throw platform::ArgumentNullException("serverSelectionDirector");
    if (!_remoteConfigDirector) throw platform::ArgumentNullException("remoteConfigDirector");
    _categories.reserve(kCategoryCapacity);
}

platform::Task<bool> HubCategoryDirector::InitializeAsync(std::string categoryUrl, platform::CancellationToken,
                                                          ProgressSink progress) {
    return Initialize(shared_from_this(), std::move(categoryUrl), std::move(progress));
}

platform::Task<bool> HubCategoryDirector::Initialize(Self self, std::string categoryUrl, ProgressSink progress) {
    ++self->_generation;
    self->_categories.clear();
    if (self->ShouldUseLimitedCategories()) {
        Log::Write("[HubCategory] Using limited categories (1 category with 3 games) because ads are hidden for "
                   "fresh organic traffic");
        // No list source: paging the limited list adds nothing.
        self->_allCategories.reset();
        self->LoadLimitedCategories();
        if (progress) progress(1.0f);
        self->_onCategoriesUpdate.Raise();
        co_return true;
    }
    self->_allCategories = self->GetCategory(categoryUrl);
    const bool loaded = co_await self->LoadCategories(std::move(progress));
    co_return loaded && !self->_token.IsCancellationRequested();
}

platform::Task<bool> HubCategoryDirector::LoadCategories(ProgressSink progress) {
    return LoadList(shared_from_this(), std::move(progress));
}

platform::Task<bool> HubCategoryDirector::LoadList(Self self, ProgressSink progress) {
    const platform::CancellationToken token = self->_token;
    if (token.IsCancellationRequested()) co_return false;
    const std::shared_ptr<CategoryStatic> source = self->_allCategories;
    if (!source) co_return true;
    const std::uint64_t generation = self->_generation;
    const auto batch = co_await source->LoadNextAsync(std::numeric_limits<int>::max(), token, {});
    if (!batch.IsSuccess() || token.IsCancellationRequested() || generation != self->_generation) co_return false;

    std::size_t total = 0;
    for (const CategoryDTO& category : batch.Data()) total += category.bundles ? category.bundles->size() : 0;
    std::size_t handled = 0;
    std::size_t added = 0;
    for (const CategoryDTO& category : batch.Data()) {
        auto container = std::make_shared<GameContainer>();
        container->id = category.id;
        container->name = category.name;
        const std::vector<GameDataDTO> none;
        const auto& records = category.bundles ? *category.bundles : none;
        container->games.reserve(records.size());
        for (const GameDataDTO& record : records) {
            auto model = self->TryLoadGameData(record, kLogTag);
            if (token.IsCancellationRequested()) co_return false;
            ++handled;
            if (progress) progress(static_cast<float>(handled) / static_cast<float>(total));
            if (!model) continue;
            container->games.push_back(std::move(model));
            ++added;
        }
        self->_categories.push_back(std::move(container));
    }
    if (added > 0) self->_onCategoriesUpdate.Raise();
    co_return true;
}

platform::Task<bool> HubCategoryDirector::LoadCategoryData(std::string id, int, ProgressSink progress) {
    return LoadCategory(shared_from_this(), std::move(id), std::move(progress));
}

platform::Task<bool> HubCategoryDirector::LoadCategory(Self self, std::string id, ProgressSink progress) {
    if (id.empty()) co_return false;
    if (id == LimitedCategoryId && self->ShouldUseLimitedCategories()) {
        Log::Write("[HubCategory] Loading limited category data for featured_games");
        if (self->OpenListedCategory(id, progress)) co_return true;
    }
    if (self->_serverSelectionDirector->SelectedServerMissed()) {
        // No server to page: the category is the one already read with the list.
        if (self->_category->id == id) co_return true;
        if (!self->OpenListedCategory(id, progress)) self->_category = EmptyCategory(id);
        co_return true;
    }
    if (self->_category->id != id) {
        self->_category = EmptyCategory(id);
        const std::string format = self->_serverSelectionDirector->SelectedServer().AbsoluteUri() +
                                   "catalog/category/" + platform::Uri::EscapeDataString(id) + "?page={0}" +
                                   GetPlatformUrlPostfix();
        self->_categoryPagination = std::make_shared<CategoryPagination>(format, id, self->_loader);
    }
    const std::shared_ptr<GameContainer> category = self->_category;
    const std::shared_ptr<CategoryPagination> pagination = self->_categoryPagination;
    const platform::CancellationToken token = self->_token;

    // A page that could not be read fails the call (the window offers a retry of the same page);
    // the end page is read and answers true like any other.
    if (pagination->CountBuffered() == 0) {
        const bool buffered = co_await pagination->BufferNewPageAsync(token, {});
        if (!buffered) co_return false;
    }
    if (token.IsCancellationRequested()) co_return false;
    const auto batch = co_await pagination->LoadNextAsync(pagination->CountBuffered(), token, progress);
    if (!batch.IsSuccess() || token.IsCancellationRequested()) co_return false;

    const std::size_t total = batch.Data().Count();
    std::size_t taken = 0;
    for (const auto& [name, records] : batch.Data()) {
        std::vector<std::shared_ptr<GamePreviewModel>> games;
        games.reserve(records.size());
        for (const GameDataDTO& record : records) {
            auto model = self->TryLoadGameData(record, kLogTag);
            if (token.IsCancellationRequested()) co_return false;
            if (model) games.push_back(std::move(model));
        }
        // Another category (or this one anew) was opened meanwhile: the page is not its.
        if (self->_category != category) break;
        ++taken;
        if (progress) progress(static_cast<float>(taken) / static_cast<float>(total));
        category->games.insert(category->games.end(), games.begin(), games.end());
    }
    if (taken >= 1) self->_onCategoryUpdate.Raise(id);
    co_return true;
}

bool HubCategoryDirector::OpenListedCategory(const std::string& id, const ProgressSink& progress) {
    for (const auto& listed : _categories) {
        if (listed->id != id) continue;
        auto copy = std::make_shared<GameContainer>();
        copy->id = listed->id;
        copy->name = listed->name;
        copy->games = listed->games;
        _category = std::move(copy);
        if (progress) progress(1.0f);
        _onCategoryUpdate.Raise(id);
        return true;
    }
    return false;
}

std::shared_ptr<CategoryStatic> HubCategoryDirector::GetCategory(const std::string& backupUrl) const {
    if (_serverSelectionDirector->SelectedServerMissed()) return std::make_shared<CategoryStatic>(backupUrl, _loader);
    const std::string address = _serverSelectionDirector->SelectedServer().AbsoluteUri() + "catalog/categories" +
                                platform::ReplaceAll(GetPlatformUrlPostfix(), "&", "?");
    return std::make_shared<CategoryStatic>(address, _loader);
}

bool HubCategoryDirector::ShouldUseLimitedCategories() const {
    return ShouldUseLimited(CategoryTexts(), *_remoteConfigDirector);
}

void HubCategoryDirector::LoadLimitedCategories() {
    auto category = std::make_shared<GameContainer>();
    category->id = LimitedCategoryId;
    category->name = LimitedCategoryName;
    category->games = MakeLimitedGames();
    std::string titles;
    for (const auto& game : category->games) titles += (titles.empty() ? "" : ", ") + game->name;
    Log::Write(fmt::format("[HubCategory] Loaded limited categories with 1 category containing {} games: {}",
                           category->games.size(), titles));
    _categories.push_back(std::move(category));
}

void HubCategoryDirector::Dispose() { TasksExtensions::SafeCancelAndDispose(&_cts); }

}  // namespace hub
