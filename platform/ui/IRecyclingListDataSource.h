#pragma once

namespace platform {

class RecyclingListScroller;
class RecyclingListCellView;

// What a recycling list asks of whoever feeds it: how many rows there are, how
// long each row is along the scroll direction, and the cell that shows a row.
// The cell must come from the list's GetCellView, so that it is pooled.
class IRecyclingListDataSource {
public:
    virtual ~IRecyclingListDataSource() = default;

    virtual int GetNumberOfCells(RecyclingListScroller& scroller) = 0;
    virtual float GetCellViewSize(RecyclingListScroller& scroller, int dataIndex) = 0;
    virtual RecyclingListCellView& GetCellView(RecyclingListScroller& scroller, int dataIndex,
                                               int cellIndex) = 0;
};

}  // namespace platform
