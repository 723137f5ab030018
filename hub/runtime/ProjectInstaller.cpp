#include "hub/runtime/ProjectInstaller.h"

#include "hub/accounts/AuthSimulation.h"
#include "hub/ads/TimeControlledAdDirector.h"
#include "hub/analytics/AnalyticsSimulation.h"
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
#include "hub/runtime/ProjectInstallerLite.h"
#include "hub/runtime/SessionDirector.h"
#include "hub/runtime/TimerFactory.h"
#include "hub/server/ServerLoaderDirector.h"
#include "hub/server/ServerSelectionDirector.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/Application.h"

namespace hub {

void ProjectInstaller::RegisterTemplates(std::shared_ptr<ITimerFactory> timerFactory) {
    platform::ProjectContext::RegisterTemplate(
        std::string(ResourcePath), [timerFactory = std::move(timerFactory)](platform::DiContainer& project) {
            std::make_shared<ProjectInstaller>(timerFactory)->InstallBindings(project);
        });
    platform::ProjectContext::RegisterTemplate(std::string(ProjectInstallerLite::ResourcePath),
                                               [](platform::DiContainer& project) {
                                                   std::make_shared<ProjectInstallerLite>()->InstallBindings(project);
                                               });
}

void ProjectInstaller::InstallBindings(platform::DiContainer& container) {
    BindUtils(container);
    BindFactories(container);
    BindDirectories(container);
    BindProviders(container);
}

void ProjectInstaller::BindUtils(platform::DiContainer& container) {
    container.Bind<IRoutineRunner>().FromInstance(shared_from_this()).NonLazy();
}

void ProjectInstaller::BindFactories(platform::DiContainer& container) {
    if (timerFactory_)
        container.Bind<ITimerFactory>().FromInstance(timerFactory_).NonLazy();
    else
        container.Bind<ITimerFactory, TimerFactory>().To<TimerFactory>().AsSingle().NonLazy();
}

void ProjectInstaller::BindDirectories(platform::DiContainer& container) {
    container.Bind<IServerSelectionDirector>().To<ServerSelectionDirector>().AsSingle();
    container.Bind<IServerLoaderDirector>().To<ServerLoaderDirector>().AsSingle();
    container.Bind<IAnalyticsDirector, platform::IDisposable>()
        .FromMethod([](platform::DiContainer& c) {
            return AnalyticsSimulation::MakeAnalyticsDirector(c.Resolve<ITimerFactory>(), c);
        })
        .AsSingle();
    container.Bind<ILocalGamesStorageDirector>().To<LocalGamesPersistentStorageDirector>().AsSingle();
    container.Bind<ILocalGamesStructureDirector>().To<LocalGamesStructureDirector>().AsSingle();
    container.Bind<ISessionDirector>().To<SessionDirector>().AsSingle();
    container.Bind<IRecentlyPlayedGamesDirector>().To<RecentlyPlayedGamesDirector>().AsSingle();
    container.BindInterfacesTo<SpriteLazyLoaderDirector>().AsSingle();
    container.BindInterfacesTo<HubCatalogDirector>().AsSingle();
    container.BindInterfacesTo<HubCategoryDirector>().AsSingle();
    container.Bind<IOrientationDirector>().To<OrientationDirector>().AsSingle().NonLazy();
    container.Bind<platform::IGameAnalytics>()
        .FromMethod([](platform::DiContainer&) -> std::shared_ptr<platform::IGameAnalytics> {
            return MakeGameAnalyticsSimulation(HubSettings::Current());
        })
        .AsSingle();
    container.BindInterfacesTo<GameAnalyticsRemoteConfigDirector>().AsSingle();
    container.Bind<IAuthDirector, platform::IDisposable>()
        .FromMethod([](platform::DiContainer&) {
            return AuthSimulation::MakeAuthDirector(HubSettings::Current(), platform::Application::PersistentDataPath());
        })
        .AsSingle();
    container.BindInterfacesTo<TimeControlledAdDirector>().AsSingle().NonLazy();
}

void ProjectInstaller::BindProviders(platform::DiContainer& container) {
    container.BindInterfacesTo<WebViewProvider>().AsSingle();
    container.Bind<AppsFlyerAnalyticsProvider>().FromMethod(&AnalyticsSimulation::MakeAppsFlyer).AsSingle();
}

}  // namespace hub
