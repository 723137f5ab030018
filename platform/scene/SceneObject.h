#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {

class Scene;
class Transform;
class RectTransform;

// Builds a template's object tree under `parent` and returns its root.
using TemplateBuilder = std::function<SceneObject&(Transform* parent)>;

// An object of the scene: a name, an active flag, a place in the hierarchy
// (kept by its Transform) and components. Objects are owned by their scene or
// their parent; hold a Handle to observe one. Destroy is deferred to the end of
// the frame, so code that destroys its own object keeps running until it returns.
class SceneObject final : public std::enable_shared_from_this<SceneObject> {
    struct Key {};

public:
    SceneObject(Key, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // Name given to objects created without one.
    static const std::string& DefaultName();
    static void SetDefaultName(std::string name);

    // A new active object at the top level of the scene being built (the active
    // scene) or under `parent`, with a plain Transform.
    static SceneObject& Create(std::string name = DefaultName(), Transform* parent = nullptr);
    // The same with a RectTransform, for UI.
    static SceneObject& CreateUI(std::string name = DefaultName(), Transform* parent = nullptr);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    // Active itself and under active parents, in a loaded scene.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    bool IsAlive() const { return alive_; }

    Transform& GetTransform() const;
    RectTransform* GetRectTransform() const;
    // Replaces a plain Transform by a RectTransform keeping the placement.
    RectTransform& EnsureRectTransform();

    // The scene of the root of this object; none for templates and destroyed objects.
    Scene* GetScene() const;
    SceneObject* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject& Child(std::size_t index) const;
    std::vector<SceneObject*> Children() const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Depth first, this object included; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its parents.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    std::vector<Component*> Components() const;

    // "<name> (SceneObject)".
    std::string ToString() const;

    // Destroys the object with its children (or the component) at the end of the frame.
    static void Destroy(SceneObject& object);
    static void Destroy(Component& component);
    // Destroys now: OnDisable and OnDestroy run before this returns.
    static void DestroyImmediate(SceneObject& object);
    static void DestroyImmediate(Component& component);
    // Moves a root object into the scene that survives scene loads.
    static void DontDestroyOnLoad(SceneObject& object);

    // A copy of `original` as it is now, under `parent` (none: the scene being
    // built): its tree of objects (names, active flags, placements, sibling order)
    // and every component copied as Component says. The root is named
    // "<name>(Clone)"; the components wake up once the whole tree exists.
    static SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
    // A copy of the component's object (with its children); the copy's
    // component that corresponds to `component`.
    template <typename T>
    static T& Instantiate(const T& component, Transform* parent = nullptr);
    // Builds `builder`'s tree under `parent` (none: the scene being built), waking
    // its components only once the whole tree exists. Used by templates.
    static SceneObject& Build(const std::shared_ptr<const TemplateBuilder>& builder,
                              Transform* parent);

    // The first active object named `name` in the loaded scenes.
    static SceneObject* Find(std::string_view name);
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // Every root object of every loaded scene, the kept scene last.
    static std::vector<SceneObject*> AllRootObjects();

    // A detached, inactive object outside every scene: a holder for templates.
    static std::shared_ptr<SceneObject> CreateDetached(std::string name);

private:
    friend class Component;
    friend class Transform;
    friend class RectTransform;
    friend class Scene;
    friend class SceneManager;
    friend class Resources;

    static SceneObject& CreateWith(std::string name, Transform* parent, bool rect);
    void AttachComponent(const std::shared_ptr<Component>& component);
    void ThrowIfDestroyed(std::string_view operation) const;

    // Hierarchy: takes this object from its holder and puts it under `parent`
    // (or at the top of `scene`; neither: detached), last; no hooks run.
    // AfterMove then updates active states and sends the hierarchy messages.
    SceneObject* Relink(SceneObject* parent, Scene* scene);
    void AfterMove(SceneObject* oldParent);
    std::shared_ptr<SceneObject> TakeFromHolder();
    std::vector<std::shared_ptr<SceneObject>>* SiblingList() const;
    void RefreshActiveState(bool notifyParent = true);
    void SendParentChanged();
    void SendChildrenChanged();
    void CollectSubtree(std::vector<std::shared_ptr<SceneObject>>& out);

    static void RefreshComponent(Component& component);
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);
    static void KeepUntilEndOfFrame(std::shared_ptr<const void> keep);
    // Every component class copies itself with its copy constructor; a class
    // whose fields cannot be copied must write one that says what a clone keeps.
    template <typename T>
    static std::shared_ptr<Component> CopyComponent(const Component& original) {
        if constexpr (std::is_same_v<T, Component>) {
            auto copy = std::make_shared<Component>();
            copy->enabled_ = original.enabled_;
            return copy;
        } else {
            static_assert(std::is_copy_constructible_v<T>,
                          "a component class must be copyable: clones copy it");
            return std::make_shared<T>(static_cast<const T&>(original));
        }
    }
    static SceneObject& Clone(const SceneObject& original, Transform* parent, CloneMap& map);
    static std::shared_ptr<SceneObject> CopyTree(const SceneObject& original, SceneObject* parent,
                                                 CloneMap& map,
                                                 std::vector<std::shared_ptr<Component>>& copies);

    template <typename T>
    static void CollectInChildren(const SceneObject& object, bool includeInactive,
                                  std::vector<T*>& out, bool firstOnly);

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool alive_ = true;
    bool destroying_ = false;
    bool destroyPending_ = false;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    // The transform (the first component) when it is a RectTransform; asked for
    // all the time, so not found by a cast.
    RectTransform* rect_ = nullptr;
};

template <typename T, typename... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component class");
    ThrowIfDestroyed("AddComponent");
    if constexpr (std::is_base_of_v<Transform, T>) {
        static_assert(sizeof...(Args) == 0, "a transform takes no arguments");
        if constexpr (std::is_same_v<T, RectTransform>)
            return EnsureRectTransform();
        else
            return GetTransform();
    } else {
        if constexpr (requires { T::RequiresRectTransform; }) EnsureRectTransform();
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        component->frameHooks_ = ComponentLoop::HooksOf<T>();
        component->copy_ = &CopyComponent<T>;
        T& result = *component;
        AttachComponent(component);
        return result;
    }
}

template <typename T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* match = dynamic_cast<T*>(c.get())) return match;
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* match = dynamic_cast<T*>(c.get())) result.push_back(match);
    return result;
}

template <typename T>
void SceneObject::CollectInChildren(const SceneObject& object, bool includeInactive,
                                    std::vector<T*>& out, bool firstOnly) {
    if (!includeInactive && !object.activeInHierarchy_) return;
    for (const auto& c : object.components_) {
        if (c->destroyed_) continue;
        if (auto* match = dynamic_cast<T*>(c.get())) {
            out.push_back(match);
            if (firstOnly) return;
        }
    }
    for (const auto& child : object.children_) {
        CollectInChildren(*child, includeInactive, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(*this, includeInactive, found, true);
    return found.empty() ? nullptr : found.front();
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(*this, includeInactive, found, false);
    return found;
}

template <typename T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (!includeInactive && !o->activeInHierarchy_) continue;
        if (auto* match = o->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <typename T>
T& SceneObject::Instantiate(const T& component, Transform* parent) {
    const auto* base = dynamic_cast<const Component*>(&component);
    if (!base || !base->owner_) throw ArgumentNullException("component");
    CloneMap map;
    Clone(*base->owner_, parent, map);
    auto* copy = dynamic_cast<T*>(map.Find(base));
    if (!copy) throw InvalidOperationException(base->ToString() + " was not copied with its object.");
    return *copy;
}

template <typename T>
T* SceneObject::FindObjectOfType(bool includeInactive) {
    for (SceneObject* root : AllRootObjects())
        if (auto* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> result;
    for (SceneObject* root : AllRootObjects()) {
        auto found = root->GetComponentsInChildren<T>(includeInactive);
        result.insert(result.end(), found.begin(), found.end());
    }
    return result;
}

template <typename T>
T* Component::GetComponent() const {
    return Object().GetComponent<T>();
}

template <typename T>
std::vector<T*> Component::GetComponents() const {
    return Object().GetComponents<T>();
}

template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return Object().GetComponentInChildren<T>(includeInactive);
}

template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return Object().GetComponentsInChildren<T>(includeInactive);
}

template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return Object().GetComponentInParent<T>(includeInactive);
}

}  // namespace platform
