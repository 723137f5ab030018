#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// The outcome of an account-server call.
enum class AuthResult : std::uint8_t {
    Unknown = 0,
    Success = 1,
    Failed = 2,
    Expired = 3,
    NotConfirm = 4,
};

}  // namespace hub

template <>
struct platform::EnumNames<hub::AuthResult> {
    using E = hub::AuthResult;
    static constexpr std::array<std::pair<E, std::string_view>, 5> entries{{
        {E::Unknown, "Unknown"},
        {E::Success, "Success"},
        {E::Failed, "Failed"},
        {E::Expired, "Expired"},
        {E::NotConfirm, "NotConfirm"},
    }};
};
