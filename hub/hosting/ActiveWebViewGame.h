#pragma once

#include <memory>

#include "hub/catalog/GamePreviewModel.h"
#include "hub/hosting/IDebugWebGame.h"
#include "hub/hosting/IWebGame.h"

namespace hub {

// The web game bound to the provider: its host, the host's debug side and the game.
struct ActiveWebViewGame {
    std::shared_ptr<IWebGame> WebGame;
    std::shared_ptr<IDebugWebGame> Debug;
    std::shared_ptr<const ::hub::GamePreviewModel> GamePreviewModel;
};

}  // namespace hub
