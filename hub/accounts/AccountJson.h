#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace hub {

// Reading the account server's JSON answers, whose bodies may carry secrets.
struct AccountJson {
    // FormatException for text that is no JSON; its message never quotes the text.
    static nlohmann::json Parse(std::string_view json);
    // The member's text; none when it is missing or no text.
    static std::optional<std::string> Text(const nlohmann::json& object, const char* name);
};

}  // namespace hub
