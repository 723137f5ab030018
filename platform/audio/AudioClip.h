#pragma once

#include <string>

namespace platform {

// A sound asset of the simulated audio backend: a name and a length; there are no samples.
class AudioClip {
public:
    // ArgumentOutOfRangeException for a negative or non-finite length.
    AudioClip(std::string name, float length);

    const std::string& Name() const { return name_; }
    // Seconds.
    float Length() const { return length_; }

private:
    std::string name_;
    float length_;
};

}  // namespace platform
