#pragma once

#include <memory>
#include <vector>

#include "hub/catalog/GamePreviewModel.h"
#include "hub/ui/CatalogData.h"
#include "hub/ui/CategoryData.h"

namespace hub {

// The row records of one list, as the shared list rules read them.
struct CatalogRows {
    using Row = CatalogData;
    using Header = HeaderCatalog;
    using Horizontal = HorizontalCatalog;
    using Container = ContainerCatalog;
    using GameList = std::vector<std::shared_ptr<GamePreviewModel>>;

    // The row's own list, kept alive with the row.
    static std::shared_ptr<const GameList> GamesOf(const std::shared_ptr<Horizontal>& row) {
        return {row, &row->Games};
    }
};

struct CategoryRows {
    using Row = CategoryData;
    using Header = HeaderCategory;
    using Horizontal = HorizontalCategory;
    using Container = ContainerCategory;
    using GameList = std::vector<std::shared_ptr<GamePreviewModel>>;

    static std::shared_ptr<const GameList> GamesOf(const std::shared_ptr<Horizontal>& row) { return row->Games; }
};

}  // namespace hub
