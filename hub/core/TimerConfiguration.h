#pragma once

namespace hub {

struct TimerConfiguration {
    float Interval = 30.0f;  // seconds of real time
    bool Loop = false;
};

}  // namespace hub
