#pragma once

#include <iterator>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/engine/EngineRandom.h"

namespace hub {

struct CollectionExtensions {
    // An absent list (null pointer) counts as empty.
    template <typename T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }

    // Any sequence; only its first element is asked for.
    template <typename Range>
    static bool IsNullOrEmpty(const Range* sequence) {
        return sequence == nullptr || std::begin(*sequence) == std::end(*sequence);
    }

    // At a uniformly drawn index from 0 to the count, both ends included.
    template <typename T>
    static void InsertRandom(std::vector<T>* list, T item) {
        if (list == nullptr) throw platform::ArgumentNullException("list");
        const int index = platform::EngineRandom::Range(0, static_cast<int>(list->size()) + 1);
        list->insert(list->begin() + index, std::move(item));
    }
};

}  // namespace hub
