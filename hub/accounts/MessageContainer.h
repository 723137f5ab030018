#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hub {

// The account server's error answers and its ping.
struct MessageContainer {
    std::optional<std::string> message;

    // "message=..."
    std::string ToString() const;
    // Member "message"; absent for valid JSON that is no object; FormatException for no JSON.
    static std::optional<MessageContainer> FromJson(std::string_view json);
};

}  // namespace hub
