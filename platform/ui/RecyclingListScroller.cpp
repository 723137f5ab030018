#include "platform/ui/RecyclingListScroller.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Exception.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/IRecyclingListDataSource.h"
#include "platform/ui/RecyclingListCellView.h"
#include "platform/ui/ScrollRect.h"

namespace platform {

// Marks the list busy for the length of a scope, so that handlers called from
// inside cannot reload or move it under the loop that called them.
class RecyclingListScroller::Guard {
public:
    explicit Guard(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~Guard() { flag_ = previous_; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    bool& flag_;
    bool previous_;
};

void RecyclingListScroller::Awake() { EnsureSetup(); }

void RecyclingListScroller::Update() {
    if (reloadNextFrame_) ReloadData();
}

void RecyclingListScroller::EnsureSetup() {
    if (setUp_) return;
    setUp_ = true;
    ScrollRect* scroll = GetComponent<ScrollRect>();
    if (!scroll) scroll = &Object().AddComponent<ScrollRect>();
    scrollRect_ = scroll;
    container_ = SceneObject::CreateUI("Container", &scroll->ViewRect()).GetRectTransform();
    SceneObject& holder = SceneObject::CreateUI("Recycled Cells", &GetTransform());
    holder.SetActive(false);
    recycledHolder_ = holder.GetRectTransform();
    scroll->SetContent(container_.Get());
    ListenToScroll(*scroll);
    ConfigureContainer();
}

void RecyclingListScroller::OnCloned(const CloneMap&) {
    if (ScrollRect* scroll = scrollRect_.Get(); setUp_ && scroll) ListenToScroll(*scroll);
}

void RecyclingListScroller::ListenToScroll(ScrollRect& scroll) {
    Handle<RecyclingListScroller> self(this);
    scroll.OnValueChanged().Add([self](Vector2 value) {
        if (RecyclingListScroller* scroller = self.Get()) scroller->OnScrollRectValueChanged(value);
    });
}

ScrollRect& RecyclingListScroller::GetScrollRect() {
    EnsureSetup();
    ScrollRect* scroll = scrollRect_.Get();
    if (!scroll) throw InvalidOperationException("The list's ScrollRect has been destroyed.");
    return *scroll;
}

RectTransform& RecyclingListScroller::Container() {
    EnsureSetup();
    RectTransform* container = container_.Get();
    if (!container) throw InvalidOperationException("The list's container has been destroyed.");
    return *container;
}

void RecyclingListScroller::ConfigureContainer() {
    RectTransform& container = Container();
    const bool vertical = scrollDirection_ == ScrollDirection::Vertical;
    if (vertical) {
        container.SetAnchorMin({0, 1});
        container.SetAnchorMax({1, 1});
        container.SetPivot({0.5f, 1});
    } else {
        container.SetAnchorMin({0, 0});
        container.SetAnchorMax({0, 1});
        container.SetPivot({0, 0.5f});
    }
    container.SetAnchoredPosition(Vector2::Zero());
    ScrollRect& scroll = GetScrollRect();
    scroll.SetVertical(vertical);
    scroll.SetHorizontal(!vertical);
    ApplyContentSize();
}

void RecyclingListScroller::SetDataSource(IRecyclingListDataSource* source) {
    dataSource_ = source;
    reloadNextFrame_ = true;
}

void RecyclingListScroller::SetScrollDirection(ScrollDirection direction) {
    if (direction == scrollDirection_) return;
    ThrowIfBusy("SetScrollDirection");
    scrollDirection_ = direction;
    if (!setUp_) return;
    ConfigureContainer();
    Relayout();
}

void RecyclingListScroller::SetSpacing(float spacing) {
    ThrowIfBusy("SetSpacing");
    spacing_ = spacing;
    if (setUp_) Relayout();
}

void RecyclingListScroller::SetPadding(const RectOffset& padding) {
    ThrowIfBusy("SetPadding");
    padding_ = padding;
    if (setUp_) Relayout();
}

void RecyclingListScroller::ComputeOffsets() {
    const bool vertical = scrollDirection_ == ScrollDirection::Vertical;
    const float lead = static_cast<float>(vertical ? padding_.top : padding_.left);
    const float trail = static_cast<float>(vertical ? padding_.bottom : padding_.right);
    starts_.resize(sizes_.size());
    ends_.resize(sizes_.size());
    float position = lead;
    for (std::size_t i = 0; i < sizes_.size(); ++i) {
        if (i > 0) position += spacing_;
        starts_[i] = position;
        position += sizes_[i];
        ends_[i] = position;
    }
    contentSize_ = position + trail;
}

void RecyclingListScroller::ApplyContentSize() {
    RectTransform& container = Container();
    if (scrollDirection_ == ScrollDirection::Vertical)
        container.SetSizeDelta({0, contentSize_});
    else
        container.SetSizeDelta({contentSize_, 0});
}

// Lays the rows out again after their spacing, padding or direction changed.
void RecyclingListScroller::Relayout() {
    ComputeOffsets();
    ApplyContentSize();
    for (const auto& [index, handle] : active_)
        if (RecyclingListCellView* cell = handle.Get()) Place(*cell, index);
    MoveContentTo(Mathf::Clamp(ScrollPosition(), 0.0f, ScrollSize()));
    Refresh();
}

float RecyclingListScroller::GetCellViewSize(int dataIndex) const {
    if (dataIndex < 0 || dataIndex >= NumberOfCells())
        throw ArgumentOutOfRangeException("dataIndex");
    return sizes_[static_cast<std::size_t>(dataIndex)];
}

float RecyclingListScroller::ViewportSize() const {
    const ScrollRect* scroll = scrollRect_.Get();
    if (!scroll) return 0;
    const Vector2 size = scroll->ViewRect().Rect().Size();
    return scrollDirection_ == ScrollDirection::Vertical ? size.y : size.x;
}

float RecyclingListScroller::ScrollSize() const {
    return std::max(0.0f, contentSize_ - ViewportSize());
}

float RecyclingListScroller::ScrollPosition() const {
    const RectTransform* container = container_.Get();
    if (!container) return 0;
    const Vector2 anchored = container->AnchoredPosition();
    return scrollDirection_ == ScrollDirection::Vertical ? anchored.y : -anchored.x;
}

void RecyclingListScroller::SetScrollPosition(float position) {
    ThrowIfBusy("SetScrollPosition");
    EnsureSetup();
    MoveContentTo(Mathf::Clamp(position, 0.0f, ScrollSize()));
    Refresh();
}

float RecyclingListScroller::NormalizedScrollPosition() const {
    const float position = ScrollPosition();
    const float scrollSize = ScrollSize();
    if (position <= 0 || scrollSize <= 0) return 0;
    return position / scrollSize;
}

void RecyclingListScroller::MoveContentTo(float position) {
    RectTransform& container = Container();
    ScrollRect& scroll = GetScrollRect();
    Vector2 anchored = container.AnchoredPosition();
    Vector2 velocity = scroll.Velocity();
    if (scrollDirection_ == ScrollDirection::Vertical) {
        anchored.y = position;
        velocity.y = 0;
    } else {
        anchored.x = -position;
        velocity.x = 0;
    }
    container.SetAnchoredPosition(anchored);
    scroll.SetVelocity(velocity);
}

void RecyclingListScroller::ReloadData(float scrollPositionFactor) {
    ThrowIfBusy("ReloadData");
    EnsureSetup();
    reloadNextFrame_ = false;
    {
        Guard guard(busy_);
        RecycleActive();
        std::vector<float> sizes;
        if (dataSource_) {
            const int count = dataSource_->GetNumberOfCells(*this);
            if (count < 0)
                throw InvalidOperationException(
                    fmt::format("The data source has a negative number of cells: {}.", count));
            sizes.reserve(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i)
                sizes.push_back(std::max(0.0f, dataSource_->GetCellViewSize(*this, i)));
        }
        sizes_ = std::move(sizes);
        ComputeOffsets();
        ApplyContentSize();
    }
    MoveContentTo(Mathf::Clamp01(scrollPositionFactor) * ScrollSize());
    Refresh();
}

void RecyclingListScroller::ClearAll() {
    ThrowIfBusy("ClearAll");
    Guard guard(busy_);
    RecycleActive();
}

void RecyclingListScroller::RefreshActiveCellViews() {
    for (RecyclingListCellView* cell : ActiveCellViews()) cell->RefreshCellView();
}

// Shows exactly the rows that meet the viewport at the current position:
// cells of rows that left go back to their pools first, so that the rows that
// came in can reuse them.
void RecyclingListScroller::Refresh() {
    Guard guard(busy_);
    const float from = ScrollPosition();
    const float to = from + ViewportSize();
    int first = static_cast<int>(std::upper_bound(ends_.begin(), ends_.end(), from) - ends_.begin());
    int last = static_cast<int>(std::lower_bound(starts_.begin(), starts_.end(), to) -
                                starts_.begin()) - 1;
    if (!dataSource_ || to <= from || first > last) {
        first = 0;
        last = -1;
    }
    for (auto it = active_.begin(); it != active_.end();) {
        RecyclingListCellView* cell = it->second.Get();
        const int index = it->first;
        if (cell && index >= first && index <= last) {
            ++it;
            continue;
        }
        it = active_.erase(it);
        if (cell) Recycle(*cell, true);
    }
    startDataIndex_ = first;
    endDataIndex_ = last;
    for (int index = first; index <= last; ++index) {
        if (active_.count(index)) continue;
        RecyclingListCellView& cell = RequestCell(index);
        active_[index] = Handle<RecyclingListCellView>(cell);
        Place(cell, index);
    }
}

RecyclingListCellView& RecyclingListScroller::RequestCell(int dataIndex) {
    RecyclingListCellView* cell = nullptr;
    try {
        cell = &dataSource_->GetCellView(*this, dataIndex, dataIndex);
    } catch (...) {
        ReturnUnusedHandedOut(nullptr);
        throw;
    }
    const bool handedOut = std::any_of(handedOut_.begin(), handedOut_.end(),
                                       [cell](const auto& h) { return h.Get() == cell; });
    ReturnUnusedHandedOut(handedOut ? cell : nullptr);
    if (!handedOut)
        throw InvalidOperationException(fmt::format(
            "The cell view for row {} was not taken from the list's GetCellView.", dataIndex));
    return *cell;
}

// Cells taken from the pools that no row ended up showing go back unseen.
void RecyclingListScroller::ReturnUnusedHandedOut(const RecyclingListCellView* kept) {
    auto handedOut = std::move(handedOut_);
    handedOut_.clear();
    for (const auto& handle : handedOut)
        if (RecyclingListCellView* cell = handle.Get(); cell && cell != kept) Recycle(*cell, false);
}

void RecyclingListScroller::Place(RecyclingListCellView& cell, int dataIndex) {
    RectTransform& rect = *cell.GetRectTransform();
    RectTransform& container = Container();
    if (rect.Parent() != &container) rect.SetParent(&container, false);
    if (!cell.Object().ActiveSelf()) cell.Object().SetActive(true);
    const auto index = static_cast<std::size_t>(dataIndex);
    const auto left = static_cast<float>(padding_.left);
    const auto right = static_cast<float>(padding_.right);
    const auto top = static_cast<float>(padding_.top);
    const auto bottom = static_cast<float>(padding_.bottom);
    if (scrollDirection_ == ScrollDirection::Vertical) {
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({-(left + right), sizes_[index]});
        rect.SetAnchoredPosition({(left - right) / 2, -starts_[index]});
    } else {
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 1});
        rect.SetPivot({0, 0.5f});
        rect.SetSizeDelta({sizes_[index], -(top + bottom)});
        rect.SetAnchoredPosition({starts_[index], (bottom - top) / 2});
    }
    rect.SetSiblingIndex(
        static_cast<int>(std::distance(active_.begin(), active_.lower_bound(dataIndex))));
    cell.dataIndex_ = dataIndex;
    cell.cellIndex_ = dataIndex;
    cell.active_ = true;
}

void RecyclingListScroller::Recycle(RecyclingListCellView& cell, bool notify) {
    if (notify && cellViewWillRecycle_) {
        const CellViewWillRecycleDelegate handler = cellViewWillRecycle_;
        handler(cell);
    }
    if (!cell.IsAlive()) return;
    if (RectTransform* holder = recycledHolder_.Get()) cell.GetTransform().SetParent(holder, false);
    cell.dataIndex_ = -1;
    cell.cellIndex_ = -1;
    cell.active_ = false;
    recycled_.emplace_back(cell);
}

void RecyclingListScroller::RecycleActive() {
    auto active = std::move(active_);
    active_.clear();
    startDataIndex_ = 0;
    endDataIndex_ = -1;
    for (const auto& [index, handle] : active)
        if (RecyclingListCellView* cell = handle.Get()) Recycle(*cell, true);
}

RecyclingListCellView& RecyclingListScroller::GetCellView(const RecyclingListCellView& cellTemplate) {
    RectTransform& container = Container();
    const std::string& identifier = cellTemplate.CellIdentifier();
    const RecyclingListCellView* poolTemplate = identifier.empty() ? &cellTemplate : nullptr;
    std::erase_if(recycled_, [](const auto& h) { return !h; });
    RecyclingListCellView* cell = nullptr;
    for (auto it = recycled_.rbegin(); it != recycled_.rend(); ++it) {
        RecyclingListCellView* candidate = it->Get();
        if (candidate->poolIdentifier_ == identifier && candidate->poolTemplate_ == poolTemplate) {
            cell = candidate;
            recycled_.erase(std::next(it).base());
            break;
        }
    }
    if (cell) {
        cell->GetTransform().SetParent(&container, false);
    } else {
        cell = &SceneObject::Instantiate(cellTemplate, &container);
        cell->poolIdentifier_ = identifier;
        cell->poolTemplate_ = poolTemplate;
    }
    cell->active_ = true;
    handedOut_.emplace_back(*cell);
    return *cell;
}

RecyclingListCellView* RecyclingListScroller::GetCellViewAtDataIndex(int dataIndex) const {
    const auto it = active_.find(dataIndex);
    return it == active_.end() ? nullptr : it->second.Get();
}

std::vector<RecyclingListCellView*> RecyclingListScroller::ActiveCellViews() const {
    std::vector<RecyclingListCellView*> cells;
    cells.reserve(active_.size());
    for (const auto& [index, handle] : active_)
        if (RecyclingListCellView* cell = handle.Get()) cells.push_back(cell);
    return cells;
}

std::size_t RecyclingListScroller::RecycledCellViewCount() const {
    return static_cast<std::size_t>(
        std::count_if(recycled_.begin(), recycled_.end(), [](const auto& h) { return bool(h); }));
}

void RecyclingListScroller::OnScrollRectValueChanged(Vector2 value) {
    Refresh();
    if (scrollerScrolled_) {
        const ScrollerScrolledDelegate handler = scrollerScrolled_;
        handler(*this, value, ScrollPosition());
    }
}

void RecyclingListScroller::ThrowIfBusy(std::string_view operation) const {
    if (busy_)
        throw InvalidOperationException(
            fmt::format("{} cannot run while the list places or recycles its cells.", operation));
}

std::string RecyclingListScroller::Describe() const {
    return fmt::format("RecyclingListScroller {} cells={} position={:g} visible={}..{}",
                       platform::ToString(scrollDirection_), sizes_.size(), ScrollPosition(),
                       startDataIndex_, endDataIndex_);
}

}  // namespace platform
