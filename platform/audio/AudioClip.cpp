#include "platform/audio/AudioClip.h"

#include <cmath>

#include "platform/core/Exception.h"

namespace platform {

AudioClip::AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {
    if (!std::isfinite(length) || length < 0.0f)
        throw ArgumentOutOfRangeException(
            "length", "A clip length is a finite number of seconds, at least 0.");
}

}  // namespace platform
