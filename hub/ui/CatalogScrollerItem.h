#pragma once

#include "hub/catalog/GamePreviewModel.h"
#include "hub/ui/IGamesScrollerItem.h"
#include "platform/core/Math.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/RecyclingListCellView.h"

namespace hub {

using CatalogScrollerItem = IGamesScrollerItem<platform::RecyclingListCellView, GamePreviewModel>;

// The size of a cell's own rectangle; zero once it is gone.
inline platform::Vector2 SizeOf(const platform::Handle<platform::RectTransform>& rect) {
    const auto* alive = rect.Get();
    return alive ? alive->Rect().Size() : platform::Vector2::Zero();
}

}  // namespace hub
