#pragma once

#include <memory>

#include "hub/core/AdPlace.h"
#include "hub/catalog/GamePreviewModel.h"

namespace hub {

// A running game of an outside platform.
struct ExternalGameDataArgs {
    std::shared_ptr<const GamePreviewModel> Model;
    bool HasBanner = false;
    // Playgama or Playhop.
    hub::AdPlace AdPlace = hub::AdPlace::Unknown;
};

}  // namespace hub
