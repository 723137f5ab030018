#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "hub/catalog/GamePreviewModel.h"
#include "platform/core/Exception.h"
#include "platform/core/Math.h"

namespace hub {

// Cuts a game list into container rows of `countInLine` games, the last one
// holding the rest; every row is as tall as `cellSize`. The rows share the
// list's game records. The home window and the single-category view both cut
// their lists this way (their GetSplitCatalogData).
template <typename TRow>
    requires requires(TRow row) {
        row.Games;
        row.CellSize;
    }
std::vector<std::shared_ptr<TRow>> SplitIntoContainerRows(int countInLine,
                                                          const std::vector<std::shared_ptr<GamePreviewModel>>& data,
                                                          platform::Vector2 cellSize) {
    if (countInLine <= 0) throw platform::ArgumentOutOfRangeException("countInLine");
    const auto count = static_cast<int>(data.size());
    const auto rowCount = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(countInLine)));
    std::vector<std::shared_ptr<TRow>> rows;
    rows.reserve(static_cast<std::size_t>(rowCount));
    for (int i = 0; i < rowCount; ++i) {
        auto row = std::make_shared<TRow>();
        const auto first = data.begin() + countInLine * i;
        const auto last = data.begin() + std::min(countInLine * (i + 1), count);
        row->Games.assign(first, last);
        row->CellSize = cellSize.y;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace hub
