#pragma once

#include <memory>
#include <type_traits>

#include "framework/pools/IPoolable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace framework {

// Instances that belong to the scene: a pool must not keep them alive, and one
// destroyed while parked must not be handed out again.
template <typename T>
concept SceneInstance =
    std::is_base_of_v<platform::Component, T> || std::is_base_of_v<IPoolable, T>;

// How a pool refers to its instances: plain objects by shared ownership.
template <typename T>
struct PoolReference {
    using Instance = std::shared_ptr<T>;
    using Held = std::shared_ptr<T>;

    static Held Hold(const Instance& instance) { return instance; }
    static Instance Resolve(const Held& held) { return held; }
    static bool IsGone(const Held&) { return false; }
    static const T* Address(const Instance& instance) { return instance.get(); }
};

// Scene instances by weak handle; the scene owns them.
template <SceneInstance T>
struct PoolReference<T> {
    using Instance = T*;
    using Held = platform::Handle<T>;

    static Held Hold(Instance instance) { return Held(instance); }
    static Instance Resolve(const Held& held) { return held.Get(); }
    static bool IsGone(const Held& held) { return !held; }
    static const T* Address(Instance instance) { return instance; }
};

// What a pool of T hands out and takes back.
template <typename T>
using PoolInstance = typename PoolReference<T>::Instance;

}  // namespace framework
