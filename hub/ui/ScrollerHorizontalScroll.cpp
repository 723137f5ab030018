/*
 * Runs a sideways game list nested inside a row of an outer list. The row is the nested scroller's
 * data source: Initialize stores the shared game list and reloads, and the scroller then calls
 * back for counts, sizes and cells. Icons that arrive later are matched by address to the tiles on
 * screen. Taps on a tile are passed up through the row's own event.
 */
#include "hub/ui/ScrollerHorizontalScroll.h"

#include <utility>

#include <fmt/format.h>

#include "hub/ui/CatalogIcons.h"
#include "platform/core/Exception.h"
#include "platform/scene/SceneObject.h"

namespace hub {

void ScrollerHorizontalScroll::Awake() {
    if (auto* list = _detailScroller.Get()) list->SetDataSource(this);
}

void ScrollerHorizontalScroll::OnDestroy() {
    CancelView();
    // Detaches only if the scroller still points at this row, so a source set by someone else
    // stays in place.
    if (auto* list = _detailScroller.Get(); list && list->DataSource() == this) list->SetDataSource(nullptr);
}

ScrollerHorizontalScroll& ScrollerHorizontalScroll::Initialize(std::shared_ptr<const GameList> models,
                                                               std::shared_ptr<ISpriteLazyLoaderDirector> lazyLoader) {
    // A second Initialize without a recycle in between must not leave a listener behind.
    CancelView();
    _catalog = std::move(models);
    _spriteLoader = std::move(lazyLoader);
    // The models and loader must be stored first, because the cell callbacks read both.
    ReloadData();
    if (_spriteLoader)
        _spriteSubscription = _spriteLoader->OnSpriteLoaded().Add(
            [this](const std::string& url, const std::shared_ptr<platform::Sprite>& sprite) {
                OnSpriteLoaded(url, sprite);
            });
    return *this;
}

ScrollerHorizontalScroll& ScrollerHorizontalScroll::ClearEventSubscribers() {
    _onClickToGame.Clear();
    return *this;
}

void ScrollerHorizontalScroll::CancelView() {
    // Zero marks no subscription, which makes repeated calls harmless; Initialize and OnDestroy
    // both rely on that.
    if (_spriteLoader && _spriteSubscription != 0) _spriteLoader->OnSpriteLoaded().Remove(_spriteSubscription);
    _spriteSubscription = 0;
}

void ScrollerHorizontalScroll::ReloadData() {
    // Starts again at position 0, so a reused row doesn't keep the scroll offset of its former
    // games.
    if (auto* list = _detailScroller.Get()) list->ReloadData(0);
}

std::vector<PreviewGameItemUI*> ScrollerHorizontalScroll::GetActiveView() const {
    std::vector<PreviewGameItemUI*> items;
    const auto* list = _detailScroller.Get();
    if (!list) return items;
    // Both indices are inclusive: showing games 2 to 5 reserves 5 - 2 + 1 = 4 places.
    items.reserve(static_cast<std::size_t>(list->EndDataIndex() - list->StartDataIndex() + 1));
    for (int index = list->StartDataIndex(); index <= list->EndDataIndex(); ++index)
        if (auto* item = dynamic_cast<PreviewGameItemUI*>(list->GetCellViewAtDataIndex(index))) items.push_back(item);
    return items;
}

void ScrollerHorizontalScroll::OnSpriteLoaded(const std::string& url, const std::shared_ptr<platform::Sprite>& sprite) {
    // There is no early exit, since several visible tiles may share one image.
    for (auto* item : GetActiveView())
        if (item->Data() && item->Data()->ImageUri == url) item->InitializeSprite(sprite);
}

void ScrollerHorizontalScroll::ProcessClickItem(const std::shared_ptr<GamePreviewModel>& data) {
    _onClickToGame.Raise(data);
}

int ScrollerHorizontalScroll::GetNumberOfCells(platform::RecyclingListScroller&) {
    return _catalog ? static_cast<int>(_catalog->size()) : 0;
}

float ScrollerHorizontalScroll::GetCellViewSize(platform::RecyclingListScroller&, int) {
    const auto* item = _previewTemplate.Get();
    // The list runs sideways, so a cell's extent is its width.
    return item ? item->Size().x : 0;
}

platform::RecyclingListCellView& ScrollerHorizontalScroll::GetCellView(platform::RecyclingListScroller& scroller,
                                                                       int dataIndex, int cellIndex) {
    const auto* itemTemplate = _previewTemplate.Get();
    if (!itemTemplate) throw platform::ArgumentNullException("_previewTemplate");
    auto* item = dynamic_cast<PreviewGameItemUI*>(&scroller.GetCellView(*itemTemplate));
    if (!item) throw platform::ArgumentNullException("item", "The nested cell is not a PreviewGameItemUI.");
    // Must run before the game's icon is read below, so the tile is given the refreshed one.
    if (_spriteLoader) RefreshIcons(*_spriteLoader, *_catalog);
    const auto& game = (*_catalog)[static_cast<std::size_t>(dataIndex)];
    item->InitializeModel(game).InitializeSprite(game->icon);
    // Cells are recycled: without this, a tile shown a second time would raise its click twice.
    item->ClearEventSubscribers();
    item->Object().SetName(fmt::format("Model index={0} cell={1}", dataIndex, cellIndex));
    item->OnClickToItem().Add([this](const std::shared_ptr<GamePreviewModel>& data) { ProcessClickItem(data); });
    return *item;
}

}  // namespace hub
