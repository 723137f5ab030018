#pragma once

#include <memory>

#include "hub/catalog/GamePreviewModel.h"

namespace hub {

// Launching a game from a catalog window; the hub state machine `FSMCore`
// provides it, so windows can start a game without knowing the states.
class IHubGameLoader {
public:
    virtual ~IHubGameLoader() = default;
    virtual void LoadGame(std::shared_ptr<const GamePreviewModel> data) = 0;
};

}  // namespace hub
