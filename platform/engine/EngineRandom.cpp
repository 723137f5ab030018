#include "platform/engine/EngineRandom.h"

#include <cstdint>
#include <mutex>
#include <random>

namespace platform {

namespace {

struct Source {
    std::mutex mutex;
    std::mt19937 engine{std::random_device{}()};
};

Source& Shared() {
    static Source source;
    return source;
}

}  // namespace

int EngineRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::int64_t>(maxExclusive) - minInclusive;
    auto& source = Shared();
    std::lock_guard lock(source.mutex);
    const auto offset = std::uniform_int_distribution<std::int64_t>(0, span - 1)(source.engine);
    return static_cast<int>(minInclusive + offset);
}

void EngineRandom::InitState(int seed) {
    auto& source = Shared();
    std::lock_guard lock(source.mutex);
    source.engine.seed(static_cast<std::uint32_t>(seed));
}

}  // namespace platform
