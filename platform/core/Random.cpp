#include "platform/core/Random.h"

#include <atomic>
#include <chrono>
#include <cstdint>

#include "platform/core/Exception.h"

namespace platform {

namespace {

// Mixes a per-process random value, the clock and a counter, so generators made
// in the same instant still differ.
std::uint32_t FreshSeed() {
    static const std::uint32_t processSeed = std::random_device{}();
    static std::atomic<std::uint32_t> counter{0};
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::seed_seq seq{processSeed, static_cast<std::uint32_t>(ticks),
                      static_cast<std::uint32_t>(ticks >> 32), counter.fetch_add(1)};
    std::uint32_t seed = 0;
    seq.generate(&seed, &seed + 1);
    return seed;
}

}  // namespace

Random::Random() : engine_(FreshSeed()) {}

Random::Random(int seed) : engine_(static_cast<std::uint32_t>(seed)) {}

int Random::Next(int maxExclusive) {
    if (maxExclusive < 0)
        throw ArgumentOutOfRangeException("maxValue", "'maxValue' must be greater than zero.");
    if (maxExclusive <= 1) return 0;
    return std::uniform_int_distribution<int>(0, maxExclusive - 1)(engine_);
}

}  // namespace platform
