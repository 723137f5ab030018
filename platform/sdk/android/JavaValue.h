#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/sdk/android/AndroidJavaException.h"

namespace platform {

// A proxy of a Java object on the simulated Java side: its class and an instance
// number that tells objects apart.
class AndroidJavaObject {
public:
    explicit AndroidJavaObject(std::string className);

    const std::string& ClassName() const { return className_; }
    std::uint64_t InstanceId() const { return instanceId_; }

    friend bool operator==(const AndroidJavaObject&, const AndroidJavaObject&) = default;

private:
    std::string className_;
    std::uint64_t instanceId_;
};

// An argument or result crossing the bridge; monostate stands for Java's null.
using JavaValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, AndroidJavaObject>;

// Texts of any kind become Java strings (a plain conversion would make a bool of a char pointer).
template <typename T>
JavaValue ToJavaValue(T&& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>)
        return JavaValue(std::in_place_type<std::string>, std::string_view(value));
    else
        return JavaValue(std::forward<T>(value));
}

// A result as the type the caller expects; JavaValue itself passes through (to tell
// Java's null apart). AndroidJavaException (a class cast) for a value of another type.
template <typename T>
T FromJavaValue(JavaValue value) {
    if constexpr (std::is_same_v<T, JavaValue>) {
        return value;
    } else {
        if (auto* typed = std::get_if<T>(&value)) return std::move(*typed);
        throw AndroidJavaException("java.lang.ClassCastException: the Java value has another type");
    }
}

}  // namespace platform
