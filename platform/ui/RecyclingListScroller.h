#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {

class IRecyclingListDataSource;
class RecyclingListCellView;
class RectTransform;
class ScrollRect;

// A long list of rows over a ScrollRect that keeps only the visible rows as
// cells. Its data source tells it the number of rows, their lengths and the
// cell for a row; cells come from per-template pools (GetCellView), and a cell
// that leaves the view goes back to its pool, after the will-recycle handler
// has seen it, to show another row later.
//
// The scroll position is the distance scrolled from the start, in the
// content's units: from the top in a vertical list, from the left in a
// horizontal one. The list moves a "Container" child of the ScrollRect's
// viewport, on which the cells are laid out with the spacing and padding.
//
// The data source is not owned: it must stay alive while it is set (set none
// before it goes away).
class RecyclingListScroller : public Component {
public:
    enum class ScrollDirection : std::uint8_t { Vertical = 0, Horizontal = 1 };

    using ScrollerScrolledDelegate =
        std::function<void(RecyclingListScroller& scroller, Vector2 value, float position)>;
    using CellViewWillRecycleDelegate = std::function<void(RecyclingListCellView& cellView)>;

    static constexpr bool RequiresRectTransform = true;

    IRecyclingListDataSource* DataSource() const { return dataSource_; }
    // Also marks the list for a reload on its next frame.
    void SetDataSource(IRecyclingListDataSource* source);
    // Raised after the content moved (a drag, inertia, a new position or a
    // reload), with the ScrollRect's normalised position and the scroll position.
    void SetScrollerScrolled(ScrollerScrolledDelegate handler) {
        scrollerScrolled_ = std::move(handler);
    }
    // Told of every cell just before it leaves the view for its pool.
    void SetCellViewWillRecycle(CellViewWillRecycleDelegate handler) {
        cellViewWillRecycle_ = std::move(handler);
    }

    ScrollDirection GetScrollDirection() const { return scrollDirection_; }
    void SetScrollDirection(ScrollDirection direction);
    // Between two cells.
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    // Before the first and after the last cell along the scroll direction; on
    // the other axis, the margins of every cell.
    const RectOffset& Padding() const { return padding_; }
    void SetPadding(const RectOffset& padding);

    ScrollRect& GetScrollRect();
    RectTransform& Container();

    // Asks the data source again for everything and shows the rows from
    // `scrollPositionFactor` (0: the start, 1: the end) at once; the active
    // cells are recycled first. Clears the reload mark.
    void ReloadData(float scrollPositionFactor = 0);
    // The same on the next frame.
    void ReloadDataNextFrame() { reloadNextFrame_ = true; }
    bool IsReloadPending() const { return reloadNextFrame_; }
    // Recycles every active cell; the rows stay known but nothing is shown
    // until the position changes or the list reloads.
    void ClearAll();
    // Calls RefreshCellView on every active cell.
    void RefreshActiveCellViews();

    // A cell for `cellTemplate`: a pooled one of its pool, else a new clone,
    // placed in the container. For the data source, when it makes a row's cell.
    RecyclingListCellView& GetCellView(const RecyclingListCellView& cellTemplate);

    // As of the last reload.
    int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
    float GetCellViewSize(int dataIndex) const;
    // Length of the content along the scroll direction.
    float ContentSize() const { return contentSize_; }
    float ViewportSize() const;
    // How far the content can scroll: its length beyond the viewport's, or 0.
    float ScrollSize() const;

    // May lie outside [0, ScrollSize] while elastic content overshoots.
    float ScrollPosition() const;
    // Clamped to [0, ScrollSize]; the visible cells follow at once.
    void SetScrollPosition(float position);
    // The position over ScrollSize: 0 at the start, 1 at the end; 0 when the
    // position is not above 0 or nothing can scroll.
    float NormalizedScrollPosition() const;
    void SetNormalizedScrollPosition(float value) { SetScrollPosition(value * ScrollSize()); }

    // First and last data index of the visible cells; 0 and -1 when none.
    int StartDataIndex() const { return startDataIndex_; }
    int EndDataIndex() const { return endDataIndex_; }
    // The visible cell of a row; none when the row is not shown.
    RecyclingListCellView* GetCellViewAtDataIndex(int dataIndex) const;
    // The visible cells in row order.
    std::vector<RecyclingListCellView*> ActiveCellViews() const;
    // Cells waiting in the pools.
    std::size_t RecycledCellViewCount() const;

    std::string Describe() const override;

protected:
    void Awake() override;
    void Update() override;
    // A clone of a list set up by its template listens to its own scroll view.
    void OnCloned(const CloneMap& map) override;

private:
    class Guard;

    void EnsureSetup();
    void ListenToScroll(ScrollRect& scroll);
    void ConfigureContainer();
    void ComputeOffsets();
    void ApplyContentSize();
    void Relayout();
    void MoveContentTo(float position);
    void Refresh();
    RecyclingListCellView& RequestCell(int dataIndex);
    void ReturnUnusedHandedOut(const RecyclingListCellView* kept);
    void Place(RecyclingListCellView& cell, int dataIndex);
    void Recycle(RecyclingListCellView& cell, bool notify);
    void RecycleActive();
    void OnScrollRectValueChanged(Vector2 value);
    void ThrowIfBusy(std::string_view operation) const;

    IRecyclingListDataSource* dataSource_ = nullptr;
    ScrollerScrolledDelegate scrollerScrolled_;
    CellViewWillRecycleDelegate cellViewWillRecycle_;
    ScrollDirection scrollDirection_ = ScrollDirection::Vertical;
    float spacing_ = 0;
    RectOffset padding_;

    Handle<ScrollRect> scrollRect_;
    Handle<RectTransform> container_;
    Handle<RectTransform> recycledHolder_;
    bool setUp_ = false;
    bool reloadNextFrame_ = false;
    bool busy_ = false;

    std::vector<float> sizes_;
    // Start and end of each row along the scroll direction, padding included.
    std::vector<float> starts_;
    std::vector<float> ends_;
    float contentSize_ = 0;

    std::map<int, Handle<RecyclingListCellView>> active_;
    std::vector<Handle<RecyclingListCellView>> recycled_;
    // Cells given out by GetCellView that no row has taken yet.
    std::vector<Handle<RecyclingListCellView>> handedOut_;
    int startDataIndex_ = 0;
    int endDataIndex_ = -1;
};

template <>
struct EnumNames<RecyclingListScroller::ScrollDirection> {
    static constexpr std::array<std::pair<RecyclingListScroller::ScrollDirection, std::string_view>,
                                2>
        entries{{
            {RecyclingListScroller::ScrollDirection::Vertical, "Vertical"},
            {RecyclingListScroller::ScrollDirection::Horizontal, "Horizontal"},
        }};
};

}  // namespace platform
