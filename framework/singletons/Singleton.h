#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/singletons/ISingleton.h"
#include "framework/singletons/SingletonInitializationStatus.h"

namespace framework {

// One shared instance of T (which derives Singleton<T> and has a public
// parameterless constructor), made and initialised on first use from any thread.
template <typename T>
class Singleton : public ISingleton {
public:
    virtual bool IsInitialized() const {
        return _initializationStatus.load(std::memory_order_acquire) ==
               SingletonInitializationStatus::Initialized;
    }

    // None -> Initializing -> Initialized, once. A failing OnInitializing leaves
    // the instance Initializing for good.
    void InitializeSingleton() override {
        auto expected = SingletonInitializationStatus::None;
        if (!_initializationStatus.compare_exchange_strong(
                expected, SingletonInitializationStatus::Initializing, std::memory_order_acq_rel))
            return;
        OnInitializing();
        _initializationStatus.store(SingletonInitializationStatus::Initialized,
                                    std::memory_order_release);
        OnInitialized();
    }

    void ClearSingleton() override {}

    // The shared instance; the first call makes it. The pointer is published
    // with release and read with acquire ordering, so a caller on the fast path
    // sees the whole constructed object without taking the lock.
    static T& Instance() {
        if (T* instance = _instance.load(std::memory_order_acquire)) return *instance;
        std::lock_guard lock(Mutex());
        if (T* instance = _instance.load(std::memory_order_acquire)) return *instance;
        auto& made = Made();
        made.push_back(std::make_unique<T>());
        T& created = *made.back();
        _instance.store(&created, std::memory_order_release);
        static_cast<ISingleton&>(created).InitializeSingleton();
        return created;
    }

    // A fresh instance in place of the current one.
    static void CreateInstance() {
        DestroyInstance();
        Instance();
    }

    // Lets the shared instance go after its ClearSingleton; the object itself stays.
    static void DestroyInstance() {
        std::lock_guard lock(Mutex());
        if (T* instance = _instance.load(std::memory_order_acquire)) {
            static_cast<ISingleton&>(*instance).ClearSingleton();
            _instance.store(nullptr, std::memory_order_release);
        }
    }

protected:
    Singleton() = default;

    virtual void OnInitializing() {}
    virtual void OnInitialized() {}

private:
    // Re-entrant, so the hooks may use the static operations of their own class.
    static std::recursive_mutex& Mutex() {
        static std::recursive_mutex mutex;
        return mutex;
    }

    // Every instance ever made stays alive until the process ends: whoever got
    // one may go on using it after it was let go.
    static std::vector<std::unique_ptr<T>>& Made() {
        static std::vector<std::unique_ptr<T>> made;
        return made;
    }

    static inline std::atomic<T*> _instance{nullptr};
    std::atomic<SingletonInitializationStatus> _initializationStatus{
        SingletonInitializationStatus::None};
};

}  // namespace framework
