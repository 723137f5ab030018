#pragma once

#include <string>
#include <utility>

#include "platform/scene/Component.h"

namespace platform {

class RecyclingListScroller;

// Base of the cells a RecyclingListScroller shows. Cells made from templates
// with the same identifier share one pool (a template without an identifier
// has a pool of its own): a cell that scrolls out of view waits there,
// inactive, until the list needs a cell of that template again.
class RecyclingListCellView : public Component {
public:
    static constexpr bool RequiresRectTransform = true;

    const std::string& CellIdentifier() const { return cellIdentifier_; }
    void SetCellIdentifier(std::string identifier) { cellIdentifier_ = std::move(identifier); }

    // The row shown; -1 while the cell is pooled.
    int DataIndex() const { return dataIndex_; }
    int CellIndex() const { return cellIndex_; }
    // Shown by a list (or handed out to fill a row).
    bool Active() const { return active_; }

    // Called by RefreshActiveCellViews; redraws the cell from its data.
    virtual void RefreshCellView() {}

    std::string Describe() const override;

private:
    friend class RecyclingListScroller;

    std::string cellIdentifier_;
    int dataIndex_ = -1;
    int cellIndex_ = -1;
    bool active_ = false;
    // The pool the cell returns to: its template's identifier, or the template
    // itself when that has none.
    std::string poolIdentifier_;
    const RecyclingListCellView* poolTemplate_ = nullptr;
};

}  // namespace platform
