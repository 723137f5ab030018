#pragma once

#include "framework/singletons/ISingleton.h"
#include "framework/singletons/SingletonInitializationStatus.h"
#include "platform/core/TypeName.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace framework {

// One shared component T (which derives BehaviourSingleton<T>) on a scene
// object: the first one created registers itself, later ones destroy their
// object. Main thread only.
template <typename T>
class BehaviourSingleton : public platform::Component, public ISingleton {
public:
    virtual bool IsInitialized() const {
        return _initializationStatus == SingletonInitializationStatus::Initialized;
    }

    // None -> Initializing -> Initialized, once. A failing OnInitializing leaves
    // the instance Initializing for good.
    void InitializeSingleton() override {
        if (_initializationStatus != SingletonInitializationStatus::None) return;
        _initializationStatus = SingletonInitializationStatus::Initializing;
        OnInitializing();
        _initializationStatus = SingletonInitializationStatus::Initialized;
        OnInitialized();
    }

    void ClearSingleton() override {}

    // The registered component, else an active one found in the loaded scenes,
    // else a new one on a new object named after T.
    static T& Instance() {
        if (!_instance) _instance = platform::SceneObject::FindObjectOfType<T>();
        if (!_instance) {
            platform::SceneObject& object = platform::SceneObject::Create(platform::TypeName<T>());
            T& created = object.AddComponent<T>();
            _instance = &created;
            static_cast<BehaviourSingleton&>(created).OnBehaviourSingletonCreated();
        }
        return *_instance;
    }

    // A fresh registration in place of the current one.
    static void CreateInstance() {
        DestroyInstance();
        Instance();
    }

    // Forgets the registered component after its ClearSingleton; the component stays.
    static void DestroyInstance() {
        if (T* instance = _instance.Get()) {
            static_cast<ISingleton&>(*instance).ClearSingleton();
            _instance.Reset();
        }
    }

protected:
    BehaviourSingleton() = default;

    // The creation hook: the first component registers and initialises itself;
    // any later one takes its whole object away at the end of the frame.
    void Awake() override {
        if (!_instance) {
            _instance = static_cast<T*>(this);
            InitializeSingleton();
            return;
        }
        platform::SceneObject::Destroy(Object());
    }

    // Run on an instance that Instance had to create.
    virtual void OnBehaviourSingletonCreated() {}
    virtual void OnInitializing() {}
    virtual void OnInitialized() {}

private:
    static inline platform::Handle<T> _instance;
    SingletonInitializationStatus _initializationStatus = SingletonInitializationStatus::None;
};

}  // namespace framework
