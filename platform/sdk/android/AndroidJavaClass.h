#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/sdk/android/AndroidJavaBridge.h"
#include "platform/sdk/android/AndroidJavaException.h"
#include "platform/sdk/android/JavaValue.h"

namespace platform {

// The engine's Android player class and its static field with the app's activity.
inline constexpr std::string_view EnginePlayerClassName = "com.engine.player.EnginePlayer";
inline constexpr std::string_view CurrentActivityField = "currentActivity";

// The engine's handle of a Java class: static calls and static fields through
// the bridge. Failures on the Java side arrive as AndroidJavaException.
class AndroidJavaClass {
public:
    // AndroidJavaException when Java knows no class of that name.
    explicit AndroidJavaClass(std::string className);

    const std::string& ClassName() const { return className_; }

    template <typename R = void, typename... Args>
    R CallStatic(const std::string& method, Args&&... args) const {
        auto result = AndroidJavaBridge::Instance().CallStatic(className_, method,
                                                               {ToJavaValue(std::forward<Args>(args))...});
        if constexpr (!std::is_void_v<R>) return FromJavaValue<R>(std::move(result));
    }

    template <typename T>
    T GetStatic(const std::string& field) const {
        return FromJavaValue<T>(AndroidJavaBridge::Instance().GetStatic(className_, field));
    }

private:
    std::string className_;
};

}  // namespace platform
