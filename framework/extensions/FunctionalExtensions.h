#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "platform/core/Exception.h"

namespace framework {

// Fluent set-up: each With runs its callback on (or beside) `self` and returns
// `self`, so calls chain. A missing callback is an empty std::function. The
// `when` flag is a plain bool (a callable there picks the function forms).
class FunctionalExtensions {
    template <typename T>
    using Action = std::type_identity_t<std::function<void(T&)>>;
    using Callback = std::function<void()>;
    using Predicate = std::function<bool()>;
    template <typename T>
    using PredicateOf = std::type_identity_t<std::function<bool(T&)>>;
    template <typename T>
    using IndexedAction = std::type_identity_t<std::function<void(std::int32_t, T&)>>;

public:
    template <typename T>
    static T& With(T& self, const Action<T>& set) {
        if (!set) throw platform::ArgumentNullException("set");
        set(self);
        return self;
    }

    template <typename T, std::same_as<bool> Flag>
    static T& With(T& self, const Action<T>& apply, Flag when) {
        if (apply && when) apply(self);
        return self;
    }

    template <typename T>
    static T& With(T& self, const Action<T>& apply, const Predicate& when) {
        if (!when) throw platform::ArgumentNullException("when");
        if (when() && apply) apply(self);
        return self;
    }

    template <typename T>
    static T& With(T& self, const Action<T>& apply, const PredicateOf<T>& when) {
        if (!when) throw platform::ArgumentNullException("when");
        if (when(self) && apply) apply(self);
        return self;
    }

    template <typename T>
    static T& With(T& self, const Callback& set) {
        if (!set) throw platform::ArgumentNullException("set");
        set();
        return self;
    }

    template <typename T, std::same_as<bool> Flag>
    static T& With(T& self, const Callback& apply, Flag when) {
        if (apply && when) apply();
        return self;
    }

    template <typename T>
    static T& With(T& self, const Callback& apply, const Predicate& when) {
        if (!when) throw platform::ArgumentNullException("when");
        if (when() && apply) apply();
        return self;
    }

    template <typename T>
    static T& With(T& self, const Callback& apply, const PredicateOf<T>& when) {
        if (!when) throw platform::ArgumentNullException("when");
        if (when(self) && apply) apply();
        return self;
    }

    template <typename T>
    static T& With(T& self, std::int32_t iterations, const Action<T>& set) {
        for (std::int32_t i = 0; i < iterations; ++i)
            if (set) set(self);
        return self;
    }

    template <typename T, std::same_as<bool> Flag>
    static T& With(T& self, std::int32_t iterations, const Action<T>& apply, Flag when) {
        for (std::int32_t i = 0; i < iterations; ++i)
            if (when && apply) apply(self);
        return self;
    }

    template <typename T>
    static T& With(T& self, std::int32_t iterations, const IndexedAction<T>& set) {
        for (std::int32_t i = 0; i < iterations; ++i)
            if (set) set(i, self);
        return self;
    }

    template <typename T, std::same_as<bool> Flag>
    static T& With(T& self, std::int32_t iterations, const IndexedAction<T>& apply, Flag when) {
        for (std::int32_t i = 0; i < iterations; ++i)
            if (when && apply) apply(i, self);
        return self;
    }
};

}  // namespace framework
