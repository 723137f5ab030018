#include "platform/sdk/android/AndroidJavaClass.h"

namespace platform {

AndroidJavaClass::AndroidJavaClass(std::string className) : className_(std::move(className)) {
    if (!AndroidJavaBridge::Instance().HasClass(className_))
        throw AndroidJavaException("java.lang.ClassNotFoundException: " + className_);
}

}  // namespace platform
