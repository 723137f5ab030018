#include "hub/accounts/MessageContainer.h"

#include "hub/accounts/AccountJson.h"

namespace hub {

std::string MessageContainer::ToString() const { return "message=" + message.value_or(""); }

std::optional<MessageContainer> MessageContainer::FromJson(std::string_view json) {
    const auto document = AccountJson::Parse(json);
    if (!document.is_object()) return std::nullopt;
    return MessageContainer{AccountJson::Text(document, "message")};
}

}  // namespace hub
