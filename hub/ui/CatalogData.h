#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hub/catalog/GamePreviewModel.h"

namespace hub {

// A row of the home window's list; each knows its extent along the list.
// Rows hold the catalog's own game records, never copies.
struct CatalogData {
    virtual ~CatalogData() = default;
    float CellSize = 0;

protected:
    CatalogData() = default;
};

// A title over the rows that follow.
struct HeaderCatalog : CatalogData {
    std::string Title;
};

// A row that scrolls sideways; the recently played row refills it in place.
struct HorizontalCatalog : CatalogData {
    std::vector<std::shared_ptr<GamePreviewModel>> Games;
};

// One to three games side by side.
struct ContainerCatalog : CatalogData {
    std::vector<std::shared_ptr<GamePreviewModel>> Games;
};

}  // namespace hub
