#include "framework/remotelog/ExternMessageReceiver.h"

namespace framework {

void ExternMessageReceiver::ReceivePositiveMessage(std::string message) { onMessageReceived_.Raise(std::move(message)); }

void ExternMessageReceiver::ReceiveNegativeMessage(std::string message) { onMessageReceived_.Raise(std::move(message)); }

bool ExternMessageReceiver::ReceiveMessage(std::string_view methodName, const std::string& message) {
    if (methodName == PositiveMethod) {
        ReceivePositiveMessage(message);
        return true;
    }
    if (methodName == NegativeMethod) {
        ReceiveNegativeMessage(message);
        return true;
    }
    return false;
}

}  // namespace framework
