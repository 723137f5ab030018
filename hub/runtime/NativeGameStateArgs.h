#pragma once

#include <memory>

#include "hub/catalog/GamePreviewModel.h"
#include "hub/hosting/IWebGame.h"

namespace hub {

// A hub game that has reported its start.
struct NativeGameStateArgs {
    std::shared_ptr<const GamePreviewModel> Data;
    std::shared_ptr<IWebGame> WebGame;
    // Seconds from the opened page to the game's start-up command.
    float OpenedTime = 0.0f;
};

}  // namespace hub
