/*
 * Declares the mediator between the home window's view and the hub's services. Its public handlers
 * take the window's life-cycle calls, catalog updates and clicks, while the protected overrides
 * answer the list source it inherits from: which scroller and templates to use, how a header cell
 * is made and how the next page is loaded. The mediator has to be owned by a shared_ptr, because
 * Self() hands out shared ownership of it.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/windows/BaseMediator.h"
#include "hub/catalog/GameContainer.h"
#include "hub/catalog/IHubCatalogDirector.h"
#include "hub/catalog/ISpriteLazyLoaderDirector.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/hosting/IWebGameProvider.h"
#include "hub/ui/CatalogListSource.h"
#include "hub/ui/CatalogRowFamily.h"
#include "hub/ui/GameSelectionWindowViewUI.h"
#include "hub/ui/IHubGameLoader.h"
#include "hub/ui/RecentlyPlayedGamesView.h"
#include "hub/ui/UserPanelType.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/core/Math.h"
#include "platform/di/Deps.h"

namespace platform {
// A forward declaration is enough, since this header names the container only as a template
// argument of shared_ptr and Deps.
class DiContainer;
}

namespace hub {

// The home window: the games played lately under "Continue", then every row of
// the catalog under its name in rows of three; the next page is asked for near
// the end of the list and merged in without moving it.
class GameSelectionWindowMediatorUI : public framework::BaseMediator<GameSelectionWindowViewUI>,
                                      public CatalogListSource<CatalogRows>,
                                      public std::enable_shared_from_this<GameSelectionWindowMediatorUI> {
public:
    using Inject = platform::Deps<IHubGameLoader, platform::DiContainer, WindowsConductorUI, IHubCatalogDirector,
                                  IWebGameProvider, IAnalyticsDirector, ISpriteLazyLoaderDirector>;

    // After the window, the services come in the same order as in Inject; keep the two lists alike
    // when adding or removing one.
    GameSelectionWindowMediatorUI(GameSelectionWindowViewUI& window, std::shared_ptr<IHubGameLoader> fsm,
                                  std::shared_ptr<platform::DiContainer> container,
                                  std::shared_ptr<WindowsConductorUI> conductor,
                                  std::shared_ptr<IHubCatalogDirector> hubCatalog,
                                  std::shared_ptr<IWebGameProvider> webGameProvider,
                                  std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                                  std::shared_ptr<ISpriteLazyLoaderDirector> lazyLoader);

    void OnInitialize() override;
    void OnFocus() override;
    void OnDestroy() override;

    void OnCatalogUpdate();
    void ProcessClickUserPanel(UserPanelType panelType, bool value);
    void ClickOpenGame(const std::shared_ptr<GamePreviewModel>& data) override;
    // Appends one catalog row's rows under its header; rows already there stay.
    void AddOrUpdateAllGames(const std::vector<std::shared_ptr<ContainerCatalog>>& allGames,
                             const GameContainer& gameContainer);

    // Static, so it can't read this mediator's members: line length, games and cell size all
    // arrive as arguments.
    static std::vector<std::shared_ptr<ContainerCatalog>> GetSplitCatalogData(
        int countInLine, const std::vector<std::shared_ptr<GamePreviewModel>>& data, platform::Vector2 cellSize);

    // The plain pointer doesn't own the window.
    GameSelectionWindowViewUI* View() const { return window.Get(); }

protected:
    platform::RecyclingListScroller* Scroller() const override;
    platform::RecyclingListCellView& MakeHeaderCell(platform::RecyclingListScroller& scroller,
                                                    const HeaderCatalog& row) override;
    const ScrollerHorizontalScroll* HorizontalTemplate() const override;
    const CatalogContainerHorizontal* ContainerTemplate() const override;
    platform::Task<bool> LoadNextPage() override;
    bool WritesDebugLines() const override { return false; }
    // shared_from_this() throws std::bad_weak_ptr while no shared_ptr owns the mediator, so this
    // can't be called from the constructor.
    std::shared_ptr<CatalogListSource> Self() override { return shared_from_this(); }

private:
    void AddAllCatalogRows();

    // Three of the seven injected services are kept as fields here. The pointers are const, so
    // they are fixed at construction and keep their services alive as long as the mediator.
    const std::shared_ptr<IHubGameLoader> _fsm;
    const std::shared_ptr<IHubCatalogDirector> _hubCatalog;
    const std::shared_ptr<IWebGameProvider> _webGameProvider;
    const std::shared_ptr<RecentlyPlayedGamesView> _recentlyPlayed;
    platform::Subscription _panelSubscription = 0;
    platform::Subscription _catalogSubscription = 0;
    platform::Subscription _spriteSubscription = 0;
};

}  // namespace hub
