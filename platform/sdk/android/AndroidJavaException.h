#pragma once

#include <string>
#include <utility>

#include "platform/core/Exception.h"

namespace platform {

// A Java exception that crossed the bridge; the message is the Java side's text,
// beginning with the exception's class name.
class AndroidJavaException : public Exception {
public:
    explicit AndroidJavaException(std::string message) : Exception(std::move(message)) {}
};

}  // namespace platform
