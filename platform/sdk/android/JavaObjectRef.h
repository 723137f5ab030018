#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/sdk/android/AndroidJavaBridge.h"
#include "platform/sdk/android/JavaValue.h"

namespace platform {

// The engine's handle of one Java object: calls and fields through the bridge, and
// the handle released when it goes. Failures on the Java side arrive as
// AndroidJavaException. Move-only.
class JavaObjectRef {
public:
    explicit JavaObjectRef(AndroidJavaObject object) : object_(std::move(object)) {}
    ~JavaObjectRef() {
        if (object_) AndroidJavaBridge::Instance().Release(*object_);
    }
    JavaObjectRef(JavaObjectRef&& other) noexcept : object_(std::exchange(other.object_, std::nullopt)) {}
    JavaObjectRef& operator=(JavaObjectRef&&) = delete;
    JavaObjectRef(const JavaObjectRef&) = delete;
    JavaObjectRef& operator=(const JavaObjectRef&) = delete;

    // "new className(args...)".
    template <typename... Args>
    static JavaObjectRef New(const std::string& className, Args&&... args) {
        return JavaObjectRef(FromJavaValue<AndroidJavaObject>(
            AndroidJavaBridge::Instance().New(className, {ToJavaValue(std::forward<Args>(args))...})));
    }

    const AndroidJavaObject& Object() const { return *object_; }

    template <typename R = void, typename... Args>
    R Call(const std::string& method, Args&&... args) const {
        auto result = AndroidJavaBridge::Instance().Call(*object_, method, {ToJavaValue(std::forward<Args>(args))...});
        if constexpr (!std::is_void_v<R>) return FromJavaValue<R>(std::move(result));
    }

    // A method that answers an object; absent when Java answers null.
    template <typename... Args>
    std::optional<JavaObjectRef> CallObject(const std::string& method, Args&&... args) const {
        auto result = Call<JavaValue>(method, std::forward<Args>(args)...);
        if (std::holds_alternative<std::monostate>(result)) return std::nullopt;
        return JavaObjectRef(FromJavaValue<AndroidJavaObject>(std::move(result)));
    }

    template <typename T>
    T Get(const std::string& field) const {
        return FromJavaValue<T>(AndroidJavaBridge::Instance().Get(*object_, field));
    }

private:
    std::optional<AndroidJavaObject> object_;
};

}  // namespace platform
