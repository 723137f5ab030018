#pragma once

#include <cstdint>

namespace hub {

// Limits of the local game cache; a save evicts the oldest game when over either.
struct GameStorageSettings {
    std::int32_t MaxLocalGames = 0;
    // Bytes.
    std::int32_t MaxAvailableStorageMemory = 0;
};

}  // namespace hub
