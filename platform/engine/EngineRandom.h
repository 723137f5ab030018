#pragma once

namespace platform {

// The engine's shared random number source: one generator for the whole
// process, safe to draw from any thread.
class EngineRandom {
public:
    // minInclusive <= result < maxExclusive; minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Restarts the shared sequence from a seed (repeatable runs and tests).
    static void InitState(int seed);
};

}  // namespace platform
