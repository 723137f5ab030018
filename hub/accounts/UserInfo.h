#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hub {

// The account server's profile of the signed-in player.
struct UserInfo {
    std::uint64_t id = 0;
    bool isActive = false;
    std::optional<std::string> username;
    std::optional<std::string> email;

    // "id=...; isActive=True; username=...; email=..."
    std::string ToString() const;
    // Members "id", "isActive", "username", "email"; absent for valid JSON that is no
    // object; FormatException for no JSON or a member of the wrong type.
    static std::optional<UserInfo> FromJson(std::string_view json);
};

}  // namespace hub
