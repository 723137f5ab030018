/*
 * Defines a list row that shows just a title, with its size taken from its own rectangle.
 */
#pragma once

#include <string>

#include "hub/ui/CatalogScrollerItem.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Label.h"
#include "platform/ui/RecyclingListCellView.h"

namespace hub {

// A plain title row of a catalog list.
class ScrollerHeader : public platform::RecyclingListCellView, public CatalogScrollerItem {
public:
    platform::Handle<platform::Label> _title;
    platform::Handle<platform::RectTransform> _selfRect;

    platform::Vector2 Size() const { return SizeOf(_selfRect); }
    platform::RecyclingListCellView& Instance() { return *this; }

    // Sets the text on a fresh or reused cell; with no label bound, the call does nothing but
    // return the cell.
    ScrollerHeader& Initialize(std::string header) {
        if (auto* title = _title.Get()) title->SetText(std::move(header));
        return *this;
    }
    // Empty because the row holds no subscription to release.
    void CancelView() override {}
};

}  // namespace hub
