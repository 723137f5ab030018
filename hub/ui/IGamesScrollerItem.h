#pragma once

namespace hub {

// A cell of a catalog list that holds on to something while shown (a horizontal
// row listens to the icon loader); the list's owner lets go of it when the cell
// leaves the list.
template <typename TCell, typename TItem>
class IGamesScrollerItem {
public:
    virtual ~IGamesScrollerItem() = default;
    virtual void CancelView() = 0;
};

}  // namespace hub
