#pragma once

namespace framework {

// Fading of a sound in when it starts and out when it is stopped faded, in seconds.
struct FadeSettings {
    bool enableUpFade = false;
    float upFadeDuration = 0.0f;
    bool enableDownFade = false;
    float downFadeDuration = 0.0f;
};

}  // namespace framework
