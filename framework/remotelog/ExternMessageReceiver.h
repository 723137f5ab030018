#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/sdk/android/IMessageReceiver.h"

namespace framework {

// The engine object through which the text-input overlay plugin answers: the
// plugin calls one of the two methods by name, and either raises
// OnMessageReceived with the message unchanged.
class ExternMessageReceiver final : public platform::Component, public platform::IMessageReceiver {
public:
    static constexpr std::string_view PositiveMethod = "ReceivePositiveMessage";
    static constexpr std::string_view NegativeMethod = "ReceiveNegativeMessage";

    platform::Event<std::string>& OnMessageReceived() { return onMessageReceived_; }

    void ReceivePositiveMessage(std::string message);
    void ReceiveNegativeMessage(std::string message);

    bool ReceiveMessage(std::string_view methodName, const std::string& message) override;

private:
    platform::Event<std::string> onMessageReceived_;
};

}  // namespace framework
