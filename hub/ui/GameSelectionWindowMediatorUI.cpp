/*
 * Keeps the home window's list of rows, _data, in step with the hub catalogue and the recently
 * played games. OnInitialize subscribes, builds the catalogue rows and binds the list; after that,
 * catalogue updates rebuild those rows and each focus refreshes the recently played part. Cells
 * are sized from the view's templates, which can be missing once the window is gone, so the
 * accessors return null then.
 */
#include "hub/ui/GameSelectionWindowMediatorUI.h"

#include <algorithm>
#include <utility>

#include "hub/ui/CatalogGameLaunch.h"
#include "hub/ui/ContainerRowSplit.h"
#include "platform/di/DiContainer.h"

namespace hub {

// The conductor and lazy loader are moved into the base class, so the methods below use _conductor
// and _spriteLoader. The container is used only here, to create the recently played view, and must
// not be null.
GameSelectionWindowMediatorUI::GameSelectionWindowMediatorUI(
    GameSelectionWindowViewUI& window, std::shared_ptr<IHubGameLoader> fsm,
    std::shared_ptr<platform::DiContainer> container, std::shared_ptr<WindowsConductorUI> conductor,
    std::shared_ptr<IHubCatalogDirector> hubCatalog, std::shared_ptr<IWebGameProvider> webGameProvider,
    std::shared_ptr<IAnalyticsDirector> analyticsDirector, std::shared_ptr<ISpriteLazyLoaderDirector> lazyLoader)
    : BaseMediator(window),
      CatalogListSource(std::move(lazyLoader), std::move(analyticsDirector), std::move(conductor), 1024),
      _fsm(std::move(fsm)),
      _hubCatalog(std::move(hubCatalog)),
      _webGameProvider(std::move(webGameProvider)),
      _recentlyPlayed(container->Instantiate<RecentlyPlayedGamesView>(window)) {}

void GameSelectionWindowMediatorUI::OnInitialize() {
    if (auto* view = window.Get())
        _panelSubscription = view->OnClickUserPanel().Add(
            [this](UserPanelType type, bool value) { ProcessClickUserPanel(type, value); });
    _catalogSubscription = _hubCatalog->OnCatalogUpdate().Add([this] { OnCatalogUpdate(); });
    _spriteSubscription = _spriteLoader->OnSpriteLoaded().Add(
        [this](const std::string& url, const std::shared_ptr<platform::Sprite>& sprite) { OnSpriteLoaded(url, sprite); });
    // Takes in whatever the catalogue already holds, so that the list has its rows before it is
    // bound.
    AddAllCatalogRows();
    Bind();
}

void GameSelectionWindowMediatorUI::OnFocus() {
    // The full reload happens only when Update reports a change. The row at index 1 is reloaded on
    // every focus, provided that its cell is a horizontal scroll; the cast yields null for other
    // cells.
    if (_recentlyPlayed->Update(_data)) ReloadData(true);
    if (auto* list = Scroller())
        if (auto* row = dynamic_cast<ScrollerHorizontalScroll*>(list->GetCellViewAtDataIndex(1))) row->ReloadData();
}

// The handlers capture this, and the catalogue and sprite loader are shared objects that can
// outlive the mediator, so each subscription has to be removed. The view may already be gone and
// is checked first.
void GameSelectionWindowMediatorUI::OnDestroy() {
    TearDown();
    if (auto* view = window.Get()) view->OnClickUserPanel().Remove(_panelSubscription);
    _hubCatalog->OnCatalogUpdate().Remove(_catalogSubscription);
    _spriteLoader->OnSpriteLoaded().Remove(_spriteSubscription);
}

void GameSelectionWindowMediatorUI::AddAllCatalogRows() {
    const auto* cell = ContainerTemplate();
    const auto size = cell ? cell->Size() : platform::Vector2::Zero();
    for (const auto& container : _hubCatalog->Container())
        AddOrUpdateAllGames(GetSplitCatalogData(3, container->games, size), *container);
}

// Appends one container's rows, preceded by a header unless a header with that title is already in
// the list. For example, two rows under a new title "Puzzle" add three entries, while a container
// without rows adds nothing, not even its header.
void GameSelectionWindowMediatorUI::AddOrUpdateAllGames(const std::vector<std::shared_ptr<ContainerCatalog>>& allGames,
                                                        const GameContainer& gameContainer) {
    const auto name = gameContainer.name.value_or("");
    const bool hasHeader = std::any_of(_data.begin(), _data.end(), [&](const auto& row) {
        const auto* header = dynamic_cast<const HeaderCatalog*>(row.get());
        return header && header->Title == name;
    });
    if (!hasHeader && !allGames.empty()) {
        auto header = std::make_shared<HeaderCatalog>();
        header->Title = name;
        // The header row's height comes from the template; without one, CellSize keeps its
        // default.
        if (const auto* cell = window.Get() ? window->HeaderTemplate() : nullptr) header->CellSize = cell->Size().y;
        _data.push_back(std::move(header));
    }
    _data.insert(_data.end(), allGames.begin(), allGames.end());
}

void GameSelectionWindowMediatorUI::OnCatalogUpdate() {
    // The catalogue rows are removed first because AddAllCatalogRows only appends, and the games
    // would otherwise be listed twice. The recently played header and rows of other types stay in
    // their order, ahead of the rebuilt part.
    std::erase_if(_data, [](const auto& row) {
        if (dynamic_cast<const ContainerCatalog*>(row.get())) return true;
        const auto* header = dynamic_cast<const HeaderCatalog*>(row.get());
        return header && header->Title != RecentlyPlayedGamesView::Title;
    });
    AddAllCatalogRows();
    ReloadData(true);
}

void GameSelectionWindowMediatorUI::ProcessClickUserPanel(UserPanelType panelType, bool) {
    auto* view = window.Get();
    if (!view || !view->_userPanel) return;
    view->_userPanel->SwitchTab(
        UserPanelType::Home, panelType,
        [this] { _conductor->Close(this); },
        [conductor = _conductor](UserPanelType tab) { conductor->OpenTab(tab); });
}

void GameSelectionWindowMediatorUI::ClickOpenGame(const std::shared_ptr<GamePreviewModel>& data) {
    OpenCatalogGame(*_webGameProvider, *_fsm, window.Get(), data);
}

std::vector<std::shared_ptr<ContainerCatalog>> GameSelectionWindowMediatorUI::GetSplitCatalogData(
    int countInLine, const std::vector<std::shared_ptr<GamePreviewModel>>& data, platform::Vector2 cellSize) {
    return SplitIntoContainerRows<ContainerCatalog>(countInLine, data, cellSize);
}

platform::RecyclingListScroller* GameSelectionWindowMediatorUI::Scroller() const {
    const auto* view = window.Get();
    return view ? view->Scroller() : nullptr;
}

platform::RecyclingListCellView& GameSelectionWindowMediatorUI::MakeHeaderCell(platform::RecyclingListScroller& scroller,
                                                                               const HeaderCatalog& row) {
    return TakeCell<ScrollerHeader>(scroller, window.Get() ? window->HeaderTemplate() : nullptr, "ScrollerHeader")
        .Initialize(row.Title);
}

const ScrollerHorizontalScroll* GameSelectionWindowMediatorUI::HorizontalTemplate() const {
    const auto* view = window.Get();
    return view ? view->HorizontalScrollTemplate() : nullptr;
}

const CatalogContainerHorizontal* GameSelectionWindowMediatorUI::ContainerTemplate() const {
    const auto* view = window.Get();
    return view ? view->ContainerTemplate() : nullptr;
}

// Adds no rows itself: they change in OnCatalogUpdate, when the catalogue raises its event.
platform::Task<bool> GameSelectionWindowMediatorUI::LoadNextPage() { return _hubCatalog->LoadNextPartData({}); }

}  // namespace hub
