#include "hub/accounts/UserInfo.h"

#include <fmt/format.h>

#include "hub/accounts/AccountJson.h"
#include "platform/core/DotNetText.h"
#include "platform/core/Exception.h"

namespace hub {

std::string UserInfo::ToString() const {
    return fmt::format("id={}; isActive={}; username={}; email={}", id, platform::BoolText(isActive),
                       username.value_or(""), email.value_or(""));
}

std::optional<UserInfo> UserInfo::FromJson(std::string_view json) {
    const auto document = AccountJson::Parse(json);
    if (!document.is_object()) return std::nullopt;
    UserInfo info;
    try {
        if (const auto id = document.find("id"); id != document.end() && !id->is_null())
            info.id = id->get<std::uint64_t>();
        if (const auto active = document.find("isActive"); active != document.end() && !active->is_null())
            info.isActive = active->get<bool>();
    } catch (const nlohmann::json::exception&) {
        throw platform::FormatException("The account server's profile has a member of the wrong type.");
    }
    info.username = AccountJson::Text(document, "username");
    info.email = AccountJson::Text(document, "email");
    return info;
}

}  // namespace hub
