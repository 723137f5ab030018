#include "platform/sdk/android/SimulatedJavaClass.h"

#include <fmt/format.h>

#include "platform/sdk/android/AndroidJavaException.h"

namespace platform {

JavaValue SimulatedJavaClass::CallStatic(const std::string& method, const std::vector<JavaValue>&) {
    ThrowNoSuchMethod(method);
}

JavaValue SimulatedJavaClass::GetStatic(const std::string& field) {
    throw AndroidJavaException(
        fmt::format("java.lang.NoSuchFieldError: no static field with name='{}' in class {}", field, className_));
}

JavaValue SimulatedJavaClass::Construct(const std::vector<JavaValue>&) {
    throw AndroidJavaException(fmt::format("java.lang.NoSuchMethodError: no constructor in class {}", className_));
}

JavaValue SimulatedJavaClass::Call(const AndroidJavaObject&, const std::string& method, const std::vector<JavaValue>&) {
    throw AndroidJavaException(
        fmt::format("java.lang.NoSuchMethodError: no method with name='{}' in class {}", method, className_));
}

JavaValue SimulatedJavaClass::Get(const AndroidJavaObject&, const std::string& field) { ThrowNoSuchField(field); }

void SimulatedJavaClass::ThrowNoSuchField(const std::string& field) const {
    throw AndroidJavaException(
        fmt::format("java.lang.NoSuchFieldError: no field with name='{}' in class {}", field, className_));
}

void SimulatedJavaClass::ThrowNoSuchMethod(const std::string& method) const {
    throw AndroidJavaException(
        fmt::format("java.lang.NoSuchMethodError: no static method with name='{}' in class {}", method, className_));
}

}  // namespace platform
