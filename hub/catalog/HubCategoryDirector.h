#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hub/catalog/CategoryPagination.h"
#include "hub/catalog/CategoryStatic.h"
#include "hub/catalog/HubDataDirector.h"
#include "hub/catalog/IHubCategoryDirector.h"
#include "hub/core/IAdsDirector.h"
#include "hub/server/IServerSelectionDirector.h"
#include "platform/core/IDisposable.h"
#include "platform/di/Deps.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace hub {

// The categories window's data: every category with all its games, read in one go,
// and one current category whose games come page by page from the backend. In
// limited mode the list is the built-in "featured_games" category; when no server
// answered, a category is served from the list already read. A late page of a
// category that was left meanwhile (also A, then B, then A again) is dropped. A
// record that cannot be read is skipped with a warning. Main thread only.
//
// Made with std::make_shared: a running load keeps the director alive.
class HubCategoryDirector final : public HubDataDirector,
                                  public IHubCategoryDirector,
                                  public platform::IDisposable,
                                  public std::enable_shared_from_this<HubCategoryDirector> {
public:
    using Inject = platform::Deps<IServerLoaderDirector, IOrientationDirector, IAnalyticsDirector,
                                  IServerSelectionDirector, IAdsDirector, IRemoteConfigDirector>;
    using Interfaces = platform::Implements<IHubCategoryDirector, platform::IDisposable>;

    static constexpr const char* LimitedCategoryId = "featured_games";
    static constexpr const char* LimitedCategoryName = "Featured Games";

    HubCategoryDirector(std::shared_ptr<IServerLoaderDirector> loader,
                        std::shared_ptr<IOrientationDirector> orientationDirector,
                        std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                        std::shared_ptr<IServerSelectionDirector> serverSelectionDirector,
                        std::shared_ptr<IAdsDirector> adsDirector,
                        std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector);

    const std::vector<std::shared_ptr<GameContainer>>& Categories() const override { return _categories; }
    std::shared_ptr<const GameContainer> Category() const override { return _category; }
    platform::Event<>& OnCategoriesUpdate() override { return _onCategoriesUpdate; }
    platform::Event<const std::string&>& OnCategoryUpdate() override { return _onCategoryUpdate; }
    // `token` is not observed: the director's own source governs its work.
    platform::Task<bool> InitializeAsync(std::string categoryUrl, platform::CancellationToken token,
                                         ProgressSink progress) override;
    platform::Task<bool> LoadCategories(ProgressSink progress) override;
    // False, quietly, for the empty id.
    platform::Task<bool> LoadCategoryData(std::string id, int count, ProgressSink progress) override;
    void Dispose() override;

    // The server's category list when a server was selected, else the file at `backupUrl`.
    std::shared_ptr<CategoryStatic> GetCategory(const std::string& backupUrl) const;
    bool ShouldUseLimitedCategories() const;
    void LoadLimitedCategories();

private:
    using Self = std::shared_ptr<HubCategoryDirector>;

    static platform::Task<bool> Initialize(Self self, std::string categoryUrl, ProgressSink progress);
    static platform::Task<bool> LoadList(Self self, ProgressSink progress);
    static platform::Task<bool> LoadCategory(Self self, std::string id, ProgressSink progress);
    // A copy of the listed category `id` becomes the current one; false when none is listed.
    bool OpenListedCategory(const std::string& id, const ProgressSink& progress);

    std::shared_ptr<IServerSelectionDirector> _serverSelectionDirector;
    platform::CancellationTokenSource _cts;
    platform::CancellationToken _token;
    std::shared_ptr<IAdsDirector> _adsDirector;
    std::shared_ptr<IRemoteConfigDirector> _remoteConfigDirector;
    std::vector<std::shared_ptr<GameContainer>> _categories;
    std::shared_ptr<CategoryStatic> _allCategories;
    std::shared_ptr<GameContainer> _category;
    std::shared_ptr<CategoryPagination> _categoryPagination;
    platform::Event<> _onCategoriesUpdate;
    platform::Event<const std::string&> _onCategoryUpdate;
    // Counts initialisations; a list load that began under an earlier one adds nothing.
    std::uint64_t _generation = 0;
};

}  // namespace hub
