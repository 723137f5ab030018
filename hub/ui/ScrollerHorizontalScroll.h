#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hub/catalog/GamePreviewModel.h"
#include "hub/catalog/ISpriteLazyLoaderDirector.h"
#include "hub/ui/CatalogScrollerItem.h"
#include "hub/ui/PreviewGameItemUI.h"
#include "platform/core/Event.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/IRecyclingListDataSource.h"
#include "platform/ui/RecyclingListCellView.h"
#include "platform/ui/RecyclingListScroller.h"
#include "platform/ui/Sprite.h"

namespace hub {

// A row of games that scrolls sideways: a nested recycling list of game tiles
// over the row's own list, listening to the icon loader while shown.
class ScrollerHorizontalScroll : public platform::RecyclingListCellView,
                                 public platform::IRecyclingListDataSource,
                                 public CatalogScrollerItem {
public:
    using GameList = std::vector<std::shared_ptr<GamePreviewModel>>;

    platform::Handle<PreviewGameItemUI> _previewTemplate;
    platform::Handle<platform::RecyclingListScroller> _detailScroller;
    platform::Handle<platform::RectTransform> _selfRect;

    platform::Event<std::shared_ptr<GamePreviewModel>>& OnClickToGame() { return _onClickToGame; }

    platform::Vector2 Size() const { return SizeOf(_selfRect); }
    platform::RecyclingListCellView& Instance() { return *this; }
    const std::shared_ptr<const GameList>& Catalog() const { return _catalog; }

    // Shows `models` from the first game on; the list is shared, not copied.
    ScrollerHorizontalScroll& Initialize(std::shared_ptr<const GameList> models,
                                         std::shared_ptr<ISpriteLazyLoaderDirector> lazyLoader);
    ScrollerHorizontalScroll& ClearEventSubscribers();
    void ReloadData();
    // The nested tiles shown now, in order.
    std::vector<PreviewGameItemUI*> GetActiveView() const;
    void OnSpriteLoaded(const std::string& url, const std::shared_ptr<platform::Sprite>& sprite);
    void ProcessClickItem(const std::shared_ptr<GamePreviewModel>& data);

    int GetNumberOfCells(platform::RecyclingListScroller& scroller) override;
    float GetCellViewSize(platform::RecyclingListScroller& scroller, int dataIndex) override;
    platform::RecyclingListCellView& GetCellView(platform::RecyclingListScroller& scroller, int dataIndex,
                                                 int cellIndex) override;
    // Stops listening to the icon loader.
    void CancelView() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Event<std::shared_ptr<GamePreviewModel>> _onClickToGame;
    std::shared_ptr<const GameList> _catalog;
    std::shared_ptr<ISpriteLazyLoaderDirector> _spriteLoader;
    platform::Subscription _spriteSubscription = 0;
};

}  // namespace hub
