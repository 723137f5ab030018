#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/Random.h"
#include "platform/engine/EngineRandom.h"

namespace framework {

class ListExtensions {
public:
    // In place, with a freshly seeded generator (every call differs).
    template <typename T>
    static std::vector<T>& Shuffle(std::vector<T>& list) {
        platform::Random generator;
        return Shuffle(list, generator);
    }

    template <typename T, std::size_t N>
    static std::array<T, N>& Shuffle(std::array<T, N>& array) {
        platform::Random generator;
        ShuffleItems(std::span<T>(array), generator);
        return array;
    }

    template <typename T>
    static std::span<T> Shuffle(std::span<T> array) {
        platform::Random generator;
        ShuffleItems(array, generator);
        return array;
    }

    // With the given generator, so a seeded one gives a repeatable order.
    template <typename T>
    static std::vector<T>& Shuffle(std::vector<T>& list, platform::Random& randomInstance) {
        ShuffleItems(std::span<T>(list), randomInstance);
        return list;
    }

    // The item at an index drawn by the engine's shared random source from
    // minIndex (inclusive) to maxIndex (exclusive; -1: the item count).
    // ArgumentOutOfRangeException when the drawn index is not an item's, as on
    // an empty list.
    template <typename T>
    static const T& Random(const std::vector<T>& collection, int minIndex = 0, int maxIndex = -1) {
        if (maxIndex == -1) maxIndex = static_cast<int>(collection.size());
        const int index = platform::EngineRandom::Range(minIndex, maxIndex);
        if (index < 0 || static_cast<std::size_t>(index) >= collection.size())
            throw platform::ArgumentOutOfRangeException(
                "index",
                "Index was out of range. Must be non-negative and less than the size of the "
                "collection.");
        return collection[static_cast<std::size_t>(index)];
    }

private:
    // Fisher-Yates from the end: one draw per step, bound i + 1, for i = n-1 .. 1.
    template <typename T>
    static void ShuffleItems(std::span<T> items, platform::Random& generator) {
        using std::swap;
        for (std::size_t i = items.size(); i-- > 1;) {
            const auto j = static_cast<std::size_t>(generator.Next(static_cast<int>(i + 1)));
            swap(items[j], items[i]);
        }
    }
};

}  // namespace framework
