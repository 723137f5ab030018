/*
 * Declares the controller behind the category window. It supplies the window's scroller and cell
 * templates to the shared list source, which calls back through the protected overrides for cells
 * and further pages. The observed id ties the parts together: View sets it, paging requests it and
 * updates are filtered by it. The object must be owned by a shared_ptr before View is called,
 * since loading uses shared_from_this.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hub/catalog/IHubCategoryDirector.h"
#include "hub/catalog/ISpriteLazyLoaderDirector.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/ui/CatalogListSource.h"
#include "hub/ui/CatalogRowFamily.h"
#include "hub/ui/CategoryWindowViewUI.h"
#include "hub/ui/ICatalogView.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/di/Deps.h"
#include "platform/scene/Handle.h"
#include "platform/tasks/Task.h"

namespace hub {

// One category in full: its name on the top panel over its games in rows of
// three. The first 15 come with a loading indicator; scrolling near the end
// asks for 3 more. The list is taken over only once the first page is in.
class SingleCategoryController final : public ICatalogView,
                                       public CatalogListSource<CategoryRows>,
                                       public std::enable_shared_from_this<SingleCategoryController> {
public:
    using Inject = platform::Deps<IHubCategoryDirector, IAnalyticsDirector, WindowsConductorUI,
                                  ISpriteLazyLoaderDirector>;

    // With three games to a row, 15 fills five rows and a page of 3 adds one; counts that are not
    // multiples of three would leave a short last row.
    static constexpr int FirstCount = 15;
    static constexpr int PageCount = 3;

    SingleCategoryController(CategoryWindowViewUI& window, std::shared_ptr<IHubCategoryDirector> category,
                             std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                             std::shared_ptr<WindowsConductorUI> conductor,
                             std::shared_ptr<ISpriteLazyLoaderDirector> spriteLoader);

    platform::Event<std::shared_ptr<GamePreviewModel>>& OnClickGame() { return _onClickGame; }
    const std::string& ObservedId() const { return _observedId; }

    // Returns before the load finishes; the games appear later through ShowLoaded.
    SingleCategoryController& View(std::string categoryId, std::string name);
    // The first load; a failure opens the load-error window, whose retry loads again.
    platform::Task<void> LoadCatalogAndUpdateData(std::string categoryId, int count);
    // Does nothing unless `id` is the observed category.
    void UpdateCategory(const std::string& id);
    void ClickOpenGame(const std::shared_ptr<GamePreviewModel>& model) override;
    // Ends both subscriptions and hides the top panel and loading indicator, if the window still
    // exists.
    void Dispose() override;

    static std::vector<std::shared_ptr<ContainerCategory>> GetSplitCatalogData(
        int countInLine, const std::vector<std::shared_ptr<GamePreviewModel>>& data, platform::Vector2 cellSize);

protected:
    platform::RecyclingListScroller* Scroller() const override;
    platform::RecyclingListCellView& MakeHeaderCell(platform::RecyclingListScroller& scroller,
                                                    const HeaderCategory& row) override;
    const ScrollerHorizontalScroll* HorizontalTemplate() const override;
    const CatalogContainerHorizontal* ContainerTemplate() const override;
    // Uses the id on view at the time of the call; the new games reach the rows through the
    // category update, not through the returned bool.
    platform::Task<bool> LoadNextPage() override { return _category->LoadCategoryData(_observedId, PageCount, {}); }
    bool WritesDebugLines() const override { return true; }
    // Gives the base class an owning pointer to this same object.
    std::shared_ptr<CatalogListSource> Self() override { return shared_from_this(); }

private:
    static platform::Task<void> FirstLoad(std::shared_ptr<SingleCategoryController> self, std::string categoryId,
                                          int count, platform::CancellationToken token);
    // Runs after a successful first load, and takes over the list as its last step.
    void ShowLoaded(const std::string& categoryId);

    // A handle rather than an owner: the window may be gone, so users check Get() for null.
    const platform::Handle<CategoryWindowViewUI> _window;
    const std::shared_ptr<IHubCategoryDirector> _category;
    platform::Event<std::shared_ptr<GamePreviewModel>> _onClickGame;
    std::string _observedId;
    // Both stay 0 until ShowLoaded fills them, and Dispose hands them back to the directors.
    platform::Subscription _categorySubscription = 0;
    platform::Subscription _spriteSubscription = 0;
};

}  // namespace hub
