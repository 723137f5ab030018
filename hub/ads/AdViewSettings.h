#pragma once

namespace hub {

// The ad delays of one run, in seconds, taken from the remote configuration.
struct AdViewSettings {
    int AdDelaySec = 60;
    int FirstSessionAdDelaySec = 0;
    int AnySessionFirstAdDelaySec = 0;
};

}  // namespace hub
