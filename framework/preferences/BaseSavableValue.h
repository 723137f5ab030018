#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/Event.h"
#include "platform/core/Exception.h"
#include "platform/core/IDisposable.h"
#include "platform/engine/PlayerPrefs.h"

namespace framework {

// One typed setting in the preferences store under a fixed key, with a default
// for when the store lacks the key and a cache that answers every read after
// the first. Subclasses decide how the value is put into the store.
//
// Every live instance is registered in the one notification list of its value
// type; ResetAll and SaveAll of that type make them all read the store again.
// The destructor leaves the list, so an instance that is never disposed leaves
// nothing dangling. Used on the main thread; registering is thread-safe.
template <typename T>
class BaseSavableValue : public platform::IDisposable {
public:
    ~BaseSavableValue() override { Unregister(); }
    BaseSavableValue(const BaseSavableValue&) = delete;
    BaseSavableValue& operator=(const BaseSavableValue&) = delete;

    // The first read loads the stored value, or writes the default when the
    // store lacks the key; later reads answer from the cache.
    T Value() {
        if (_valueInitialize) return cachedValue;
        cachedValue = defaultValue;
        if (ContainsStoredValue())
            cachedValue = LoadValue(_preferenceKey);
        else
            SaveValue(_preferenceKey);
        _valueInitialize = true;
        return cachedValue;
    }

    // Writes to the store when the value differs from the cached one. Before the
    // value is loaded the cache knows nothing of the store, so that write always
    // goes through.
    void SetValue(T value) {
        const bool changed = !_valueInitialize || !Equal(value, cachedValue);
        cachedValue = std::move(value);
        if (changed) SaveValue(_preferenceKey);
        _valueInitialize = true;
    }

    // Deletes the key from the store; the next read loads again.
    void Reset() {
        platform::PlayerPrefs::DeleteKey(_preferenceKey);
        _valueInitialize = false;
    }

    // Leaves the notification list, then reads the value once.
    void Dispose() override {
        Unregister();
        Value();
    }

    // Deletes every key of the store (not only those of savable values), then
    // makes the values of this type read the store again.
    static void ResetAll() {
        platform::PlayerPrefs::DeleteAll();
        OnValueChangedOutside().Raise();
    }

    // Writes the store to persistent storage, then makes the values of this type
    // read the store again.
    static void SaveAll() {
        platform::PlayerPrefs::Save();
        OnValueChangedOutside().Raise();
    }

protected:
    // platform::Exception "Empty preferencePath in savableValue" for an empty key.
    BaseSavableValue(std::string_view preferenceKey, T defaultValue)
        : _preferenceKey(CheckedKey(preferenceKey)), defaultValue(std::move(defaultValue)) {
        _subscription = OnValueChangedOutside().Add([this] { ProcessValueChangedOutside(); });
    }

    // Called only when the store holds the key.
    virtual T LoadValue(const std::string& key) = 0;
    // Writes cachedValue under the key.
    virtual void SaveValue(const std::string& key) = 0;

private:
    static std::string CheckedKey(std::string_view key) {
        if (key.empty()) throw platform::Exception("Empty preferencePath in savableValue");
        return std::string(key);
    }

    // Floats compare as the float type's own equality does: NaN equals NaN.
    static bool Equal(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>)
            return a == b || (std::isnan(a) && std::isnan(b));
        else
            return a == b;
    }

    static platform::Event<>& OnValueChangedOutside() {
        static platform::Event<> list;
        return list;
    }

    bool ContainsStoredValue() const { return platform::PlayerPrefs::HasKey(_preferenceKey); }
    void ProcessValueChangedOutside() { _valueInitialize = false; }

    void Unregister() {
        if (_subscription) OnValueChangedOutside().Remove(*_subscription);
        _subscription.reset();
    }

    std::string _preferenceKey;
    bool _valueInitialize = false;

protected:
    const T defaultValue;
    T cachedValue{};

private:
    std::optional<platform::Subscription> _subscription;
};

}  // namespace framework
