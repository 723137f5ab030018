/*
 * Joins three roles in one object: a catalog view that opens games, the data source of a recycling
 * list, and the sender of game and category taps. The protected overrides answer the list source,
 * while View(), the two events and Dispose() serve the owner. The object has to be owned by a
 * shared_ptr, because the click methods and Self() call shared_from_this().
 */
#pragma once

#include <memory>
#include <string>

#include "hub/catalog/IHubCategoryDirector.h"
#include "hub/catalog/ISpriteLazyLoaderDirector.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/ui/CatalogListSource.h"
#include "hub/ui/CatalogRowFamily.h"
#include "hub/ui/CategoryWindowViewUI.h"
#include "hub/ui/ICatalogView.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "platform/scene/Handle.h"

namespace hub {

// The overview of every category: a tappable header over a sideways row of
// its games, rebuilt whenever the director's list changes.
class SplitCategoryController final : public ICatalogView,
                                      public CatalogListSource<CategoryRows>,
                                      public std::enable_shared_from_this<SplitCategoryController> {
public:
    using Inject = platform::Deps<IHubCategoryDirector, WindowsConductorUI, IAnalyticsDirector,
                                  ISpriteLazyLoaderDirector>;

    SplitCategoryController(CategoryWindowViewUI& window, std::shared_ptr<IHubCategoryDirector> category,
                            std::shared_ptr<WindowsConductorUI> conductor,
                            std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                            std::shared_ptr<ISpriteLazyLoaderDirector> spriteLoader);

    platform::Event<std::shared_ptr<GamePreviewModel>>& OnClickGame() { return _onClickGame; }
    // The category's id and name.
    platform::Event<const std::string&, const std::string&>& OnClickCategory() { return _onClickCategory; }

    // Returns the controller itself, so the caller can attach its handlers in the same expression.
    SplitCategoryController& View();
    void UpdateCategories();
    void ProcessClickCategoryId(const std::string& categoryId, const std::string& name);
    void ClickOpenGame(const std::shared_ptr<GamePreviewModel>& model) override;
    void Dispose() override;

protected:
    platform::RecyclingListScroller* Scroller() const override;
    platform::RecyclingListCellView& MakeHeaderCell(platform::RecyclingListScroller& scroller,
                                                    const HeaderCategory& row) override;
    const ScrollerHorizontalScroll* HorizontalTemplate() const override;
    const CatalogContainerHorizontal* ContainerTemplate() const override;
    // Nothing here adds rows from the result; they are rebuilt when the director raises
    // OnCategoriesUpdate.
    platform::Task<bool> LoadNextPage() override { return _category->LoadCategories({}); }
    bool WritesDebugLines() const override { return true; }
    // Shares ownership with the existing owner; with no shared_ptr holding the controller,
    // shared_from_this throws std::bad_weak_ptr.
    std::shared_ptr<CatalogListSource> Self() override { return shared_from_this(); }

private:
    // Can turn null while the controller lives, so the methods check Get() before they use the
    // window.
    const platform::Handle<CategoryWindowViewUI> _window;
    const std::shared_ptr<IHubCategoryDirector> _category;
    platform::Event<std::shared_ptr<GamePreviewModel>> _onClickGame;
    platform::Event<const std::string&, const std::string&> _onClickCategory;
    // Both ids are written by View() and used by Dispose() to remove the same handlers.
    platform::Subscription _categoriesSubscription = 0;
    platform::Subscription _spriteSubscription = 0;
};

}  // namespace hub
