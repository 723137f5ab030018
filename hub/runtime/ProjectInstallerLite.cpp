#include "hub/runtime/ProjectInstallerLite.h"

#include "hub/accounts/AuthStub.h"
#include "hub/ads/AdsStub.h"
#include "hub/analytics/AnalyticsStub.h"
#include "hub/analytics/AnalyticsSimulation.h"
#include "hub/analytics/AppsFlyerAnalyticsProvider.h"
#include "hub/catalog/HubCatalogDirector.h"
#include "hub/catalog/HubCategoryDirector.h"
#include "hub/catalog/SpriteLazyLoaderDirector.h"
#include "hub/core/HubSettings.h"
#include "hub/hosting/WebViewProvider.h"
#include "hub/localgames/LocalGamesPersistentStorageDirector.h"
#include "hub/localgames/LocalGamesStructureDirector.h"
#include "hub/localgames/RecentlyPlayedGamesDirector.h"
#include "hub/remoteconfig/GameAnalyticsRemoteConfigDirector.h"
#include "hub/remoteconfig/GameAnalyticsSimulation.h"
#include "hub/runtime/OrientationDirector.h"
#include "hub/runtime/SessionDirector.h"
#include "hub/runtime/TimerFactory.h"
#include "hub/server/ServerLoaderDirector.h"
#include "hub/server/ServerSelectionDirector.h"
#include "platform/di/DiContainer.h"

namespace hub {

void ProjectInstallerLite::InstallBindings(platform::DiContainer& container) {
    BindUtils(container);
    BindFactories(container);
    BindDirectories(container);
    BindStubs(container);
    BindProviders(container);
}

void ProjectInstallerLite::BindUtils(platform::DiContainer& container) {
    container.Bind<IRoutineRunner>().FromInstance(shared_from_this()).NonLazy();
}

void ProjectInstallerLite::BindFactories(platform::DiContainer& container) {
    container.Bind<TimerFactory>().AsSingle().NonLazy();
}

void ProjectInstallerLite::BindDirectories(platform::DiContainer& container) {
    container.Bind<IServerLoaderDirector>().To<ServerLoaderDirector>().AsSingle();
    container.Bind<ILocalGamesStorageDirector>().To<LocalGamesPersistentStorageDirector>().AsSingle();
    container.Bind<ILocalGamesStructureDirector>().To<LocalGamesStructureDirector>().AsSingle();
    container.Bind<ISessionDirector>().To<SessionDirector>().AsSingle();
    container.BindInterfacesTo<HubCatalogDirector>().AsSingle();
    container.Bind<IOrientationDirector>().To<OrientationDirector>().AsSingle().NonLazy();
    container.Bind<platform::IGameAnalytics>()
        .FromMethod([](platform::DiContainer&) -> std::shared_ptr<platform::IGameAnalytics> {
            return MakeGameAnalyticsSimulation(HubSettings::Current());
        })
        .AsSingle();
    container.BindInterfacesTo<GameAnalyticsRemoteConfigDirector>().AsSingle();
    // The catalog director, the hub scene's states and its catalog windows
    // cannot be built without these: the reduced hub would not start.
    container.Bind<IServerSelectionDirector>().To<ServerSelectionDirector>().AsSingle();
    container.Bind<IRecentlyPlayedGamesDirector>().To<RecentlyPlayedGamesDirector>().AsSingle();
    container.BindInterfacesTo<HubCategoryDirector>().AsSingle();
    container.Bind<AppsFlyerAnalyticsProvider>().FromMethod(&AnalyticsSimulation::MakeAppsFlyer).AsSingle();
    container.BindInterfacesTo<SpriteLazyLoaderDirector>().AsSingle();
}

void ProjectInstallerLite::BindStubs(platform::DiContainer& container) {
    container.Bind<IAdsDirector>().To<AdsStub>().AsSingle();
    container.Bind<IAnalyticsDirector>().To<AnalyticsStub>().AsSingle();
    container.Bind<IAuthDirector>().To<AuthStub>().AsSingle();
}

void ProjectInstallerLite::BindProviders(platform::DiContainer& container) {
    container.BindInterfacesTo<WebViewProvider>().AsSingle();
}

}  // namespace hub
