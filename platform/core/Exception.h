#pragma once

#include <exception>
#include <string>
#include <utility>

namespace platform {

// Base of every error the system raises; mirrors the standard error kinds that
// the rest of the code names, each carrying its fixed English message.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

class ArgumentException : public Exception {
public:
    explicit ArgumentException(std::string message, std::string paramName = {})
        : Exception(std::move(message)), paramName_(std::move(paramName)) {}
    const std::string& ParamName() const noexcept { return paramName_; }

private:
    std::string paramName_;
};

// Parameter name first, as the standard library this mirrors takes it.
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName,
                                   std::string message = "Value cannot be null.")
        : ArgumentException(std::move(message), std::move(paramName)) {}
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(
        std::string paramName,
        std::string message = "Specified argument was out of the range of valid values.")
        : ArgumentException(std::move(message), std::move(paramName)) {}
};

#define PLATFORM_SIMPLE_EXCEPTION(Name, Base, DefaultMessage)              \
    class Name : public Base {                                             \
    public:                                                                \
        explicit Name(std::string message = DefaultMessage)                \
            : Base(std::move(message)) {}                                  \
    };

PLATFORM_SIMPLE_EXCEPTION(InvalidOperationException, Exception,
                          "Operation is not valid due to the current state of the object.")
PLATFORM_SIMPLE_EXCEPTION(KeyNotFoundException, Exception,
                          "The given key was not present in the dictionary.")
PLATFORM_SIMPLE_EXCEPTION(NotImplementedException, Exception,
                          "The method or operation is not implemented.")
PLATFORM_SIMPLE_EXCEPTION(NotSupportedException, Exception, "Specified method is not supported.")
PLATFORM_SIMPLE_EXCEPTION(FormatException, Exception, "Input string was not in a correct format.")
PLATFORM_SIMPLE_EXCEPTION(IndexOutOfRangeException, Exception,
                          "Index was outside the bounds of the array.")
PLATFORM_SIMPLE_EXCEPTION(OperationCanceledException, Exception, "The operation was canceled.")
PLATFORM_SIMPLE_EXCEPTION(TimeoutException, Exception, "The operation has timed out.")
PLATFORM_SIMPLE_EXCEPTION(IOException, Exception, "I/O error occurred.")
PLATFORM_SIMPLE_EXCEPTION(FileNotFoundException, IOException, "Unable to find the specified file.")
PLATFORM_SIMPLE_EXCEPTION(DirectoryNotFoundException, IOException,
                          "Could not find a part of the path.")
PLATFORM_SIMPLE_EXCEPTION(ObjectDisposedException, InvalidOperationException,
                          "Cannot access a disposed object.")
PLATFORM_SIMPLE_EXCEPTION(NullReferenceException, Exception,
                          "Object reference not set to an instance of an object.")
PLATFORM_SIMPLE_EXCEPTION(InvalidCastException, Exception, "Specified cast is not valid.")
PLATFORM_SIMPLE_EXCEPTION(AggregateException, Exception, "One or more errors occurred.")

#undef PLATFORM_SIMPLE_EXCEPTION

}  // namespace platform
