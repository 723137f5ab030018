#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hub/catalog/GameContainer.h"
#include "hub/catalog/GamePreviewModel.h"

namespace hub {

// A row of the categories window's list; each knows its extent along the list.
// Rows hold the category director's own game records, never copies.
struct CategoryData {
    virtual ~CategoryData() = default;
    float CellSize = 0;

protected:
    CategoryData() = default;
};

struct HeaderCategory : CategoryData {
    std::string Id;
    std::string Title;
};

// A row that scrolls sideways over a category's own list, shared with the
// director that fills it.
struct HorizontalCategory : CategoryData {
    using GameList = std::vector<std::shared_ptr<GamePreviewModel>>;

    std::shared_ptr<const GameList> Games;

    // The list of `container`, kept alive with it.
    static std::shared_ptr<const GameList> ListOf(const std::shared_ptr<const GameContainer>& container) {
        return {container, &container->games};
    }
};

// One to three games side by side.
struct ContainerCategory : CategoryData {
    std::vector<std::shared_ptr<GamePreviewModel>> Games;
};

}  // namespace hub
