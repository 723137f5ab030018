#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// The actions of the account window's buttons.
enum class AuthenticationWindowAction : std::uint8_t { Unknown = 0, SignUp = 1, LogOut = 2, Discord = 3 };

}  // namespace hub

template <>
struct platform::EnumNames<hub::AuthenticationWindowAction> {
    static constexpr std::array<std::pair<hub::AuthenticationWindowAction, std::string_view>, 4> entries{{
        {hub::AuthenticationWindowAction::Unknown, "Unknown"},
        {hub::AuthenticationWindowAction::SignUp, "SignUp"},
        {hub::AuthenticationWindowAction::LogOut, "LogOut"},
        {hub::AuthenticationWindowAction::Discord, "Discord"},
    }};
};
