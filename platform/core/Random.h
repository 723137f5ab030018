#pragma once

#include <random>

namespace platform {

// A pseudo-random generator owned by its user (not thread-safe). A seeded
// generator repeats its sequence; the default one is seeded differently on
// every construction. Next(maxExclusive) is virtual so tests can record draws.
class Random {
public:
    Random();
    explicit Random(int seed);
    virtual ~Random() = default;

    // 0 <= result < maxExclusive; 0 when maxExclusive is 0.
    // ArgumentOutOfRangeException("maxValue") when maxExclusive is negative.
    virtual int Next(int maxExclusive);

private:
    std::mt19937 engine_;
};

}  // namespace platform
