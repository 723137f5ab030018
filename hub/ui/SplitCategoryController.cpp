/*
 * Keeps a scrolling list in step with the category director and passes taps on through two events.
 * View() subscribes to category and sprite events and does the first fill; a later category event
 * runs UpdateCategories, which rebuilds the _data list of the base class and reloads the scroller.
 * Header cells and templates are supplied through the overrides at the end, which look them up in
 * the window. Dispose() has to follow View(), so that no event still calls into a freed
 * controller.
 */
#include "hub/ui/SplitCategoryController.h"

#include <utility>

namespace hub {

SplitCategoryController::SplitCategoryController(CategoryWindowViewUI& window,
                                                 std::shared_ptr<IHubCategoryDirector> category,
                                                 std::shared_ptr<WindowsConductorUI> conductor,
                                                 std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                                                 std::shared_ptr<ISpriteLazyLoaderDirector> spriteLoader)
    : CatalogListSource(std::move(spriteLoader), std::move(analyticsDirector), std::move(conductor), 128),
      _window(window),
      _category(std::move(category)) {}

// Call it once before Dispose(): a second call would overwrite the stored subscription ids, and
// the first handlers, which capture a bare this, could then no longer be removed.
SplitCategoryController& SplitCategoryController::View() {
    if (auto* view = _window.Get()) {
        view->SetActiveCategoryTopPanel(false);
        view->SetActiveLoaderIndicator(false);
    }
    Bind();
    _categoriesSubscription = _category->OnCategoriesUpdate().Add([this] { UpdateCategories(); });
    _spriteSubscription = _spriteLoader->OnSpriteLoaded().Add(
        [this](const std::string& url, const std::shared_ptr<platform::Sprite>& sprite) { OnSpriteLoaded(url, sprite); });
    // Shows the categories the director already holds, without waiting for its next update event.
    UpdateCategories();
    return *this;
}

void SplitCategoryController::UpdateCategories() {
    _data.clear();
    const auto* view = _window.Get();
    // Without a window or a template the cell size falls back to 0.
    const float headerSize = view && view->HeaderAbyssTemplate() ? view->HeaderAbyssTemplate()->Size().y : 0;
    const float rowSize = view && view->HorizontalScrollTemplate() ? view->HorizontalScrollTemplate()->Size().y : 0;
    // Two categories give four entries: header, row, header, row. A category without games still
    // gets both.
    for (const auto& container : _category->Categories()) {
        auto header = std::make_shared<HeaderCategory>();
        header->Id = container->id.value_or("");
        header->Title = container->name.value_or("");
        header->CellSize = headerSize;
        _data.push_back(std::move(header));
        auto row = std::make_shared<HorizontalCategory>();
        row->Games = HorizontalCategory::ListOf(container);
        row->CellSize = rowSize;
        _data.push_back(std::move(row));
    }
    ReloadData(false);
}

void SplitCategoryController::ProcessClickCategoryId(const std::string& categoryId, const std::string& name) {
    // The window disposes this controller from inside the handler.
    const auto self = shared_from_this();
    if (_onClickCategory.HasHandlers()) _onClickCategory.Raise(categoryId, name);
}

void SplitCategoryController::ClickOpenGame(const std::shared_ptr<GamePreviewModel>& model) {
    // A game handler may drop the last reference as well, so this copy keeps the event alive until
    // Raise returns.
    const auto self = shared_from_this();
    if (_onClickGame.HasHandlers()) _onClickGame.Raise(model);
}

void SplitCategoryController::Dispose() {
    TearDown();
    _category->OnCategoriesUpdate().Remove(_categoriesSubscription);
    _spriteLoader->OnSpriteLoaded().Remove(_spriteSubscription);
}

platform::RecyclingListScroller* SplitCategoryController::Scroller() const {
    const auto* view = _window.Get();
    return view ? view->Scroller() : nullptr;
}

platform::RecyclingListCellView& SplitCategoryController::MakeHeaderCell(platform::RecyclingListScroller& scroller,
                                                                         const HeaderCategory& row) {
    auto& cell = TakeCell<ScrollerHeaderAbyss>(scroller, _window.Get() ? _window->HeaderAbyssTemplate() : nullptr,
                                               "ScrollerHeaderAbyss");
    // The title goes in first and the id second, while the click hands back the id first.
    // Listeners are cleared before the new one is added, since a reused cell could otherwise raise
    // the event twice for one tap.
    cell.Initialize(row.Title, row.Id).ClearEventListeners();
    cell.OnClickAbyss().Add(
        [this](const std::string& id, const std::string& name) { ProcessClickCategoryId(id, name); });
    return cell;
}

const ScrollerHorizontalScroll* SplitCategoryController::HorizontalTemplate() const {
    const auto* view = _window.Get();
    return view ? view->HorizontalScrollTemplate() : nullptr;
}

const CatalogContainerHorizontal* SplitCategoryController::ContainerTemplate() const {
    const auto* view = _window.Get();
    return view ? view->ContainerTemplate() : nullptr;
}

}  // namespace hub
