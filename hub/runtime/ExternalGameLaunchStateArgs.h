#pragma once

#include <memory>

#include "hub/catalog/GamePreviewModel.h"

namespace hub {

// A game of an outside platform, to be opened by its address.
struct ExternalGameLaunchStateArgs {
    std::shared_ptr<const GamePreviewModel> Model;
};

}  // namespace hub
