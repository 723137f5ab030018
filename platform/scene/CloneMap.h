#pragma once

#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class SceneObject;
class Component;

// What a clone made of each object and component of the copied tree. References
// into the tree are moved onto the clone's copies; references outside it stay.
class CloneMap {
public:
    // The clone's copy of `original`; none when it is outside the copied tree.
    SceneObject* Find(const SceneObject* original) const;
    Component* Find(const Component* original) const;

    // The clone's copy of `original` when it is inside the copied tree, else `original`.
    template <typename T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        if constexpr (std::is_same_v<std::remove_cv_t<T>, SceneObject>) {
            SceneObject* copy = Find(original);
            return copy ? copy : original;
        } else {
            Component* copy = Find(static_cast<const Component*>(original));
            return copy ? static_cast<T*>(copy) : original;
        }
    }

    void Add(const SceneObject& original, SceneObject& copy);
    void Add(const Component& original, Component& copy);

private:
    std::unordered_map<const SceneObject*, SceneObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

namespace detail {

// References copied while a clone's components are being copied on this thread;
// each is pointed at the clone's copies once the whole tree exists.
class CloneFixups {
public:
    using Fix = void (*)(void* reference, const CloneMap& map);

    CloneFixups();
    ~CloneFixups();
    CloneFixups(const CloneFixups&) = delete;
    CloneFixups& operator=(const CloneFixups&) = delete;

    // The fix-ups of the clone being copied on this thread; none outside a clone.
    static CloneFixups* Current();

    void Add(void* reference, Fix fix) { fixes_.emplace_back(reference, fix); }
    // Ends the collection and fixes every reference collected.
    void Apply(const CloneMap& map);

private:
    std::vector<std::pair<void*, Fix>> fixes_;
    CloneFixups* outer_;
};

}  // namespace detail

}  // namespace platform
