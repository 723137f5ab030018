#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/ComponentLoop.h"

namespace platform {

class SceneObject;
class CloneMap;
class Transform;
class RectTransform;

// A behaviour attached to a SceneObject. The engine calls the hooks:
// Awake once, when the object is (or first becomes) active in the hierarchy;
// OnEnable / OnDisable whenever the component starts or stops being active and
// enabled; Start once before its first Update; Update and LateUpdate every frame
// while active and enabled; OnDestroy when it or its object is destroyed (only
// if Awake ran). An exception thrown from a hook is logged and the engine goes on.
//
// A clone (SceneObject::Instantiate) copies each component with its class's copy
// constructor, as the engine copies a component's fields: what a template's code
// set on it is kept. Handles into the cloned tree then point at the clone's
// copies (OnCloned fixes any other reference); references outside stay. Handlers
// subscribed to a component's events are not copied: they are made by running
// code, stay on the original, and a clone's own hooks subscribe its own.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    // The owning object; a component is always attached once AddComponent returns.
    SceneObject& Object() const;
    Transform& GetTransform() const;
    RectTransform* GetRectTransform() const;
    // The owning object's name.
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and awake.
    bool IsActiveAndEnabled() const;
    // False once the component or its object has been destroyed.
    bool IsAlive() const;

    // Same lookups as the owning object's (defined in SceneObject.h).
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // "<object name> (<component class>)".
    std::string ToString() const;

    // A short state text for the object tree dump; empty when there is nothing to show.
    virtual std::string Describe() const { return {}; }

protected:
    // A clone's copy: the enabled flag only; it is attached and woken as a new component.
    Component(const Component& other)
        : std::enable_shared_from_this<Component>(), enabled_(other.enabled_) {}

    // Runs on each copy once the whole cloned tree exists, before anything wakes;
    // a class with references other than handles moves them onto the clone here.
    virtual void OnCloned(const CloneMap&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Engine messages sent to every component of the object concerned.
    virtual void OnTransformParentChanged() {}
    // Also sent when a child is activated or deactivated.
    virtual void OnTransformChildrenChanged() {}
    virtual void OnRectTransformDimensionsChange() {}

private:
    friend class SceneObject;
    friend class ComponentLoop;
    friend class Transform;
    friend class RectTransform;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool destroyPending_ = false;
    bool destroying_ = false;
    // The frame hooks (ComponentLoop::Hook bits) its class overrides; all until
    // AddComponent knows the class.
    std::uint8_t frameHooks_ = ComponentLoop::AllHooks;
    // Where the frame loop holds the component; -1 when it does not.
    std::int32_t loopSlot_ = -1;
    // Makes a clone's copy as the component's own class; set when the component is added.
    std::shared_ptr<Component> (*copy_)(const Component& original) = nullptr;
};

}  // namespace platform
