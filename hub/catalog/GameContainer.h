#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hub/catalog/GamePreviewModel.h"

namespace hub {

// One named group of games: a row of the home catalog or a category.
struct GameContainer {
    // The category id; absent for the rows of the home catalog.
    std::optional<std::string> id;
    // The title shown above the group; home rows are found by it.
    std::optional<std::string> name;
    std::vector<std::shared_ptr<GamePreviewModel>> games;
};

}  // namespace hub
