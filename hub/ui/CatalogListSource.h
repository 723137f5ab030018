#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "hub/catalog/ISpriteLazyLoaderDirector.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/core/TasksExtensions.h"
#include "hub/ui/CatalogContainerHorizontal.h"
#include "hub/ui/CatalogIcons.h"
#include "hub/ui/CatalogScrollerItem.h"
#include "hub/ui/ScrollerHorizontalScroll.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/core/DotNetText.h"
#include "platform/core/Event.h"
#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/Handle.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"
#include "platform/ui/IRecyclingListDataSource.h"
#include "platform/ui/RecyclingListScroller.h"

namespace hub {

// The rules that every catalog list's data source shares: rows become cells,
// icons are asked for as cells are made and pushed into the visible ones,
// container rows count their games' impressions, the list reloads in place,
// cells are let go when they leave, and the next page is asked for near the end.
//
// A source that goes away unbinds itself, so the list never calls a freed
// source; work that resumes after teardown finds the cancelled source and stops.
// Derived classes are made as shared objects (the page request keeps its
// source alive while it runs).
template <typename TRows>
class CatalogListSource : public platform::IRecyclingListDataSource {
public:
    using Row = typename TRows::Row;

    CatalogListSource(const CatalogListSource&) = delete;
    CatalogListSource& operator=(const CatalogListSource&) = delete;
    ~CatalogListSource() override { Unbind(); }

    const std::vector<std::shared_ptr<Row>>& Data() const { return _data; }
    bool LoadingNew() const { return _loadingNew; }

    int GetNumberOfCells(platform::RecyclingListScroller&) override { return static_cast<int>(_data.size()); }
    float GetCellViewSize(platform::RecyclingListScroller&, int dataIndex) override {
        return _data.at(static_cast<std::size_t>(dataIndex))->CellSize;
    }
    platform::RecyclingListCellView& GetCellView(platform::RecyclingListScroller& scroller, int dataIndex,
                                                 int) override {
        const auto& row = _data.at(static_cast<std::size_t>(dataIndex));
        if (auto header = std::dynamic_pointer_cast<typename TRows::Header>(row)) {
            auto& cell = MakeHeaderCell(scroller, *header);
            cell.Object().SetName(fmt::format("[Header] {0}", dataIndex));
            return cell;
        }
        if (auto horizontal = std::dynamic_pointer_cast<typename TRows::Horizontal>(row))
            return MakeHorizontalCell(scroller, dataIndex, TRows::GamesOf(horizontal));
        if (auto container = std::dynamic_pointer_cast<typename TRows::Container>(row))
            return MakeContainerCell(scroller, dataIndex, container->Games);
        throw platform::AggregateException(fmt::format("Row {0} is of no known kind.", dataIndex));
    }

    void ScrollerScrolled(platform::RecyclingListScroller& scroller, platform::Vector2, float) {
        if (scroller.NormalizedScrollPosition() >= 0.7f && !_loadingNew) LoadNextData();
    }

    void CellViewWillRecycle(platform::RecyclingListCellView& cell) {
        if (auto* item = dynamic_cast<CatalogScrollerItem*>(&cell)) item->CancelView();
    }

    // Reloads the list where it stands; cells made meanwhile count no
    // impressions when `ignoreAnalytics`.
    void ReloadData(bool ignoreAnalytics) {
        auto* list = Scroller();
        if (!list) return;
        if (ignoreAnalytics) _isShowBundleLocked = true;
        const float position = list->ScrollPosition();
        list->ClearAll();
        if (WritesDebugLines()) DebugLog("RELOAD DATA");
        list->ReloadData();
        list->SetScrollPosition(position);
        if (ignoreAnalytics) _isShowBundleLocked = false;
    }

    void CancelActiveCellView() {
        ForEachVisibleCell([](platform::RecyclingListCellView& cell) {
            if (auto* item = dynamic_cast<CatalogScrollerItem*>(&cell)) item->CancelView();
        });
    }

    void OnSpriteLoaded(const std::string& url, const std::shared_ptr<platform::Sprite>& sprite) {
        const auto deliver = [&](PreviewGameItemUI* item) {
            if (item && item->Data() && item->Data()->ImageUri == url) item->InitializeSprite(sprite);
        };
        ForEachVisibleCell([&](platform::RecyclingListCellView& cell) {
            if (auto* horizontal = dynamic_cast<ScrollerHorizontalScroll*>(&cell)) {
                for (auto* item : horizontal->GetActiveView()) deliver(item);
            } else if (auto* container = dynamic_cast<CatalogContainerHorizontal*>(&cell)) {
                for (const auto& slot : container->Instances()) deliver(slot.Get());
            }
        });
    }

    std::shared_ptr<platform::Sprite> GetOrRequestToLoadSprite(const std::string& urlId) {
        return hub::GetOrRequestToLoadSprite(*_spriteLoader, urlId);
    }

    // Asks for the next page; nothing once the source was torn down. A failure
    // opens the load-error window, whose retry asks again.
    void LoadNextData() {
        if (_cts.IsCancellationRequested()) return;
        if (WritesDebugLines()) DebugLog("Request TO LOAD");
        _loadingNew = true;
        LoadNextDataAsync(Self(), _cts.Token()).Forget();
    }

protected:
    CatalogListSource(std::shared_ptr<ISpriteLazyLoaderDirector> spriteLoader,
                      std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                      std::shared_ptr<WindowsConductorUI> conductor, std::size_t capacity)
        : _spriteLoader(std::move(spriteLoader)),
          _analyticsDirector(std::move(analyticsDirector)),
          _conductor(std::move(conductor)) {
        _data.reserve(capacity);
    }

    // The list this source feeds; none once its view is gone.
    virtual platform::RecyclingListScroller* Scroller() const = 0;
    virtual platform::RecyclingListCellView& MakeHeaderCell(platform::RecyclingListScroller& scroller,
                                                            const typename TRows::Header& row) = 0;
    virtual const ScrollerHorizontalScroll* HorizontalTemplate() const = 0;
    virtual const CatalogContainerHorizontal* ContainerTemplate() const = 0;
    virtual void ClickOpenGame(const std::shared_ptr<GamePreviewModel>& data) = 0;
    // The page request of this source: true when the page was taken in.
    virtual platform::Task<bool> LoadNextPage() = 0;
    // The category lists trace their loads and impressions in the debug log.
    virtual bool WritesDebugLines() const = 0;
    virtual std::shared_ptr<CatalogListSource> Self() = 0;

    // Becomes the list's data source, scroll and recycle handler; the list
    // reloads on its next frame.
    void Bind() {
        auto* list = Scroller();
        if (!list) return;
        _bound = list;
        list->SetDataSource(this);
        list->SetScrollerScrolled([this](platform::RecyclingListScroller& scroller, platform::Vector2 value,
                                         float position) { ScrollerScrolled(scroller, value, position); });
        list->SetCellViewWillRecycle([this](platform::RecyclingListCellView& cell) { CellViewWillRecycle(cell); });
    }

    // Lets go of the list when it still calls this source.
    void Unbind() {
        auto* list = _bound.Get();
        _bound.Reset();
        if (!list || list->DataSource() != this) return;
        list->SetDataSource(nullptr);
        list->SetScrollerScrolled(nullptr);
        list->SetCellViewWillRecycle(nullptr);
    }

    // Releases the visible cells, stops the pending work and unbinds.
    void TearDown() {
        CancelActiveCellView();
        TasksExtensions::SafeCancelAndDispose(&_cts);
        Unbind();
    }

    bool IsTornDown() const { return _cts.IsCancellationRequested(); }

    // A cell of `cellTemplate` from the list; a missing template or a cell of
    // another class is a template fault.
    template <typename TCell, typename TTemplate>
    static TCell& TakeCell(platform::RecyclingListScroller& scroller, const TTemplate* cellTemplate,
                           const char* name) {
        if (!cellTemplate) throw platform::ArgumentNullException(name);
        auto* cell = dynamic_cast<TCell*>(&scroller.GetCellView(*cellTemplate));
        if (!cell) throw platform::ArgumentNullException(name, fmt::format("The list's cell is not a {0}.", name));
        return *cell;
    }

    static void DebugLog(const std::string& text) {
        platform::EngineLogger::Default().Log(platform::LogType::Log, text);
    }

    std::vector<std::shared_ptr<Row>> _data;
    platform::CancellationTokenSource _cts;
    bool _loadingNew = false;
    bool _isShowBundleLocked = false;
    const std::shared_ptr<ISpriteLazyLoaderDirector> _spriteLoader;
    const std::shared_ptr<IAnalyticsDirector> _analyticsDirector;
    const std::shared_ptr<WindowsConductorUI> _conductor;

private:
    // The list this source bound itself to, let go of when the source goes.
    platform::Handle<platform::RecyclingListScroller> _bound;

    platform::RecyclingListCellView& MakeHorizontalCell(platform::RecyclingListScroller& scroller, int dataIndex,
                                                        std::shared_ptr<const typename TRows::GameList> games) {
        auto& cell = TakeCell<ScrollerHorizontalScroll>(scroller, HorizontalTemplate(), "ScrollerHorizontalScroll");
        if (games) RefreshIcons(*_spriteLoader, *games);
        cell.Initialize(std::move(games), _spriteLoader).ClearEventSubscribers();
        cell.Object().SetName(fmt::format("[Horizontal] {0}", dataIndex));
        cell.OnClickToGame().Add([this](const std::shared_ptr<GamePreviewModel>& game) { ClickOpenGame(game); });
        return cell;
    }

    platform::RecyclingListCellView& MakeContainerCell(platform::RecyclingListScroller& scroller, int dataIndex,
                                                       const std::vector<std::shared_ptr<GamePreviewModel>>& games) {
        auto& cell =
            TakeCell<CatalogContainerHorizontal>(scroller, ContainerTemplate(), "CatalogContainerHorizontal");
        RefreshIcons(*_spriteLoader, games);
        cell.Initialize(games).ClearEventSubscribers();
        cell.Object().SetName(fmt::format("[Container] {0}", dataIndex));
        cell.OnClickToGame().Add([this](const std::shared_ptr<GamePreviewModel>& game) { ClickOpenGame(game); });
        CountImpressions(dataIndex, games);
        return cell;
    }

    // Each bundle once per statistics period, whichever row shows it first.
    void CountImpressions(int dataIndex, const std::vector<std::shared_ptr<GamePreviewModel>>& games) {
        if (_isShowBundleLocked) return;
        std::string counted;
        for (const auto& game : games)
            if (_analyticsDirector->MenuShowBundleOnce(game->bundle))
                counted += (counted.empty() ? "" : "; ") + game->bundle;
        if (WritesDebugLines() && !counted.empty()) DebugLog(fmt::format("show [{0}]: {1}", dataIndex, counted));
    }

    template <typename TVisit>
    void ForEachVisibleCell(TVisit visit) {
        auto* list = Scroller();
        if (!list) return;
        for (int index = list->StartDataIndex(); index <= list->EndDataIndex(); ++index)
            if (auto* cell = list->GetCellViewAtDataIndex(index)) visit(*cell);
    }

    static platform::Task<void> LoadNextDataAsync(std::shared_ptr<CatalogListSource> self,
                                                  platform::CancellationToken token) {
        const bool result = co_await self->LoadNextPage();
        if (token.IsCancellationRequested()) co_return;
        DebugLog(fmt::format("Request TO LOAD result: {0}", platform::BoolText(result)));
        self->_loadingNew = !result;
        if (result) co_return;
        DebugLog("Error Request TO LOAD");
        const std::weak_ptr<CatalogListSource> weak = self;
        self->_conductor->OpenLoadError([weak] {
            if (const auto source = weak.lock()) source->LoadNextData();
        });
    }
};

}  // namespace hub
