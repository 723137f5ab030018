/*
 * Shows one category in a recycling list, from the first load to paging and teardown. View sets
 * the panel and starts FirstLoad, which either hands over to ShowLoaded or opens an error window
 * with a retry. ShowLoaded subscribes to icons and category updates, and UpdateCategory rebuilds
 * the rows from the category director's current data. Rows sit in the inherited list source, which
 * also drives the scroller.
 */
#include "hub/ui/SingleCategoryController.h"

#include <utility>

#include <fmt/format.h>

#include "hub/ui/ContainerRowSplit.h"

namespace hub {

SingleCategoryController::SingleCategoryController(CategoryWindowViewUI& window,
                                                   std::shared_ptr<IHubCategoryDirector> category,
                                                   std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                                                   std::shared_ptr<WindowsConductorUI> conductor,
                                                   std::shared_ptr<ISpriteLazyLoaderDirector> spriteLoader)
    : CatalogListSource(std::move(spriteLoader), std::move(analyticsDirector), std::move(conductor), 128),
      _window(window),
      _category(std::move(category)) {}

SingleCategoryController& SingleCategoryController::View(std::string categoryId, std::string name) {
    // Copied here because the id is moved into the load call below.
    _observedId = categoryId;
    if (auto* view = _window.Get()) {
        view->SetActiveCategoryTopPanel(true);
        view->SetActiveLoaderIndicator(true);
        view->SetCategoryHeaderName(std::move(name));
    }
    // Removes the previous rows at once, so old games don't show under the new name while loading.
    if (auto* list = Scroller()) list->ClearAll();
    LoadCatalogAndUpdateData(std::move(categoryId), FirstCount).Forget();
    return *this;
}

platform::Task<void> SingleCategoryController::LoadCatalogAndUpdateData(std::string categoryId, int count) {
    // A retry may arrive after teardown; it then completes without loading.
    if (IsTornDown()) return platform::Task<void>::CompletedTask();
    return FirstLoad(shared_from_this(), std::move(categoryId), count, _cts.Token());
}

// Static with an owning `self`, so the controller stays alive while the coroutine is suspended.
platform::Task<void> SingleCategoryController::FirstLoad(std::shared_ptr<SingleCategoryController> self,
                                                        std::string categoryId, int count,
                                                        platform::CancellationToken token) {
    const bool loaded = co_await self->_category->LoadCategoryData(categoryId, count, {});
    // Checked after the wait, because teardown can happen during it; a cancelled load touches
    // neither the window nor the subscriptions, and opens no error window.
    if (token.IsCancellationRequested()) co_return;
    if (loaded) {
        self->ShowLoaded(categoryId);
        co_return;
    }
    // The retry callback holds a weak pointer, so an open error window doesn't keep the controller
    // alive.
    const std::weak_ptr<SingleCategoryController> weak = self;
    self->_conductor->OpenLoadError([weak, categoryId, count] {
        if (const auto controller = weak.lock()) controller->LoadCatalogAndUpdateData(categoryId, count).Forget();
    });
}

void SingleCategoryController::ShowLoaded(const std::string& categoryId) {
    _spriteSubscription = _spriteLoader->OnSpriteLoaded().Add(
        [this](const std::string& url, const std::shared_ptr<platform::Sprite>& sprite) { OnSpriteLoaded(url, sprite); });
    // Called directly because the update subscription is made only on the next line; the first
    // page would otherwise not be shown.
    UpdateCategory(categoryId);
    _categorySubscription = _category->OnCategoryUpdate().Add([this](const std::string& id) { UpdateCategory(id); });
    if (auto* view = _window.Get()) view->SetActiveLoaderIndicator(false);
    Bind();
}

void SingleCategoryController::UpdateCategory(const std::string& id) {
    // The director serves other categories too, so updates for an id not on view are ignored.
    if (id != _observedId) return;
    const auto current = _category->Category();
    std::string games;
    if (current)
        for (const auto& game : current->games) games += (games.empty() ? "" : ", ") + game->bundle;
    DebugLog(fmt::format("Update Single: [{0}]", games));
    // The rows are rebuilt from scratch rather than appended to; with no current category the list
    // ends up empty.
    _data.clear();
    if (current) {
        const auto* cell = ContainerTemplate();
        // A missing template gives zero-sized cells instead of stopping the update.
        for (auto& row : GetSplitCatalogData(3, current->games, cell ? cell->Size() : platform::Vector2::Zero()))
            _data.push_back(std::move(row));
    }
    ReloadData(true);
}

void SingleCategoryController::ClickOpenGame(const std::shared_ptr<GamePreviewModel>& model) {
    // Keeps the controller alive while handlers run, as one of them may release it.
    const auto self = shared_from_this();
    if (_onClickGame.HasHandlers()) _onClickGame.Raise(model);
}

void SingleCategoryController::Dispose() {
    // Comes first, so a retry from here on finds the controller torn down.
    TearDown();
    _category->OnCategoryUpdate().Remove(_categorySubscription);
    _spriteLoader->OnSpriteLoaded().Remove(_spriteSubscription);
    if (auto* view = _window.Get()) {
        view->SetActiveCategoryTopPanel(false);
        view->SetActiveLoaderIndicator(false);
    }
}

std::vector<std::shared_ptr<ContainerCategory>> SingleCategoryController::GetSplitCatalogData(
    int countInLine, const std::vector<std::shared_ptr<GamePreviewModel>>& data, platform::Vector2 cellSize) {
    return SplitIntoContainerRows<ContainerCategory>(countInLine, data, cellSize);
}

platform::RecyclingListScroller* SingleCategoryController::Scroller() const {
    const auto* view = _window.Get();
    return view ? view->Scroller() : nullptr;
}

platform::RecyclingListCellView& SingleCategoryController::MakeHeaderCell(platform::RecyclingListScroller&,
                                                                          const HeaderCategory&) {
    // UpdateCategory adds container rows only, so a request for a header means the row list is
    // wrong.
    throw platform::AggregateException("A single category shows no header rows.");
}

const ScrollerHorizontalScroll* SingleCategoryController::HorizontalTemplate() const {
    const auto* view = _window.Get();
    return view ? view->HorizontalScrollTemplate() : nullptr;
}

const CatalogContainerHorizontal* SingleCategoryController::ContainerTemplate() const {
    const auto* view = _window.Get();
    return view ? view->ContainerTemplate() : nullptr;
}

}  // namespace hub
