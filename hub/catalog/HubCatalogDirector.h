#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hub/catalog/HubDataDirector.h"
#include "hub/catalog/IHubCatalog.h"
#include "hub/catalog/IHubCatalogDirector.h"
#include "hub/core/IAdsDirector.h"
#include "hub/server/IServerSelectionDirector.h"
#include "platform/core/IDisposable.h"
#include "platform/di/Deps.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace hub {

// The home catalog: rows of games merged by row title from the pages of the selected
// backend (or the static catalog file when no server answered), or the built-in limited
// catalog for fresh organic players without ads. Every load runs under the director's
// own cancellation source, which Dispose cancels. A re-initialisation while an earlier
// one still loads makes the earlier one's page count for nothing. A record that cannot
// be read is skipped with a warning. Main thread only.
//
// Made with std::make_shared: a running load keeps the director alive.
class HubCatalogDirector final : public HubDataDirector,
                                 public IHubCatalogDirector,
                                 public platform::IDisposable,
                                 public std::enable_shared_from_this<HubCatalogDirector> {
public:
    using Inject = platform::Deps<IServerLoaderDirector, IOrientationDirector, IAnalyticsDirector,
                                  IServerSelectionDirector, IAdsDirector, IRemoteConfigDirector>;
    using Interfaces = platform::Implements<IHubCatalogDirector, platform::IDisposable>;

    static constexpr const char* LimitedCatalogId = "limited_catalog";
    static constexpr const char* LimitedCatalogName = "Featured Games";

    HubCatalogDirector(std::shared_ptr<IServerLoaderDirector> loader,
                       std::shared_ptr<IOrientationDirector> orientationDirector,
                       std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                       std::shared_ptr<IServerSelectionDirector> serverSelectionDirector,
                       std::shared_ptr<IAdsDirector> adsDirector,
                       std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector);

    const std::vector<std::shared_ptr<GameContainer>>& Container() const override { return _categories; }
    platform::Event<>& OnCatalogUpdate() override { return _onCatalogUpdate; }
    // `token` is not observed: the director's own source governs its work.
    platform::Task<bool> InitializeAsync(std::string analyticsTest, std::string backupUrl,
                                         platform::CancellationToken token, ProgressSink progress) override;
    platform::Task<bool> LoadNextPartData(ProgressSink progress) override;
    void Dispose() override;

    // The static catalog of `backupUrl` when no server was selected; otherwise the
    // server's pages, the tested group (unless "null") percent-encoded into the query.
    std::shared_ptr<IHubCatalog> GetHubCatalog(const std::string& analyticsTest, const std::string& backupUrl) const;
    // The first row titled exactly `name`, else a new one at the end.
    std::shared_ptr<GameContainer> GetExistsOrCreateCategory(const std::string& name);
    bool ShouldUseLimitedCatalog() const;
    void LoadLimitedCatalog();

private:
    using Self = std::shared_ptr<HubCatalogDirector>;

    static platform::Task<bool> Initialize(Self self, std::string analyticsTest, std::string backupUrl,
                                           ProgressSink progress);
    static platform::Task<bool> LoadNext(Self self, ProgressSink progress);

    std::vector<std::shared_ptr<GameContainer>> _categories;
    std::shared_ptr<IServerSelectionDirector> _serverSelectionDirector;
    platform::CancellationTokenSource _cts;
    platform::CancellationToken _token;
    std::shared_ptr<IAdsDirector> _adsDirector;
    std::shared_ptr<IRemoteConfigDirector> _remoteConfigDirector;
    platform::Event<> _onCatalogUpdate;
    std::shared_ptr<IHubCatalog> _catalog;
    // Counts initialisations; a load that began under an earlier one adds nothing.
    std::uint64_t _generation = 0;
};

}  // namespace hub
