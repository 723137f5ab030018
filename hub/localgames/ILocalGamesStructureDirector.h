#pragma once

#include "hub/localgames/LocalCachedGameData.h"

namespace hub {

// Turns an unpacked web build into the page the hub serves.
class ILocalGamesStructureDirector {
public:
    virtual ~ILocalGamesStructureDirector() = default;

    virtual void RestructureWebGlGameToHub(const LocalCachedGameData& cachedGameData) = 0;
};

}  // namespace hub
