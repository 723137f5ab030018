#pragma once

#include <string>
#include <string_view>

namespace platform {

// A component that Java code can call by method name through the bridge
// (AndroidJavaBridge::SendMessage). C++ has no reflection, so each receiver maps
// the names it answers to itself.
class IMessageReceiver {
public:
    virtual ~IMessageReceiver() = default;
    // False when the receiver has no method of that name.
    virtual bool ReceiveMessage(std::string_view methodName, const std::string& message) = 0;
};

}  // namespace platform
