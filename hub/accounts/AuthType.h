#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// How the current player is signed in.
enum class AuthType : std::uint8_t {
    Unknown = 0,
    FirebaseGuest = 1,
    FirebaseGoogle = 2,
};

}  // namespace hub

template <>
struct platform::EnumNames<hub::AuthType> {
    using E = hub::AuthType;
    static constexpr std::array<std::pair<E, std::string_view>, 3> entries{{
        {E::Unknown, "Unknown"},
        {E::FirebaseGuest, "FirebaseGuest"},
        {E::FirebaseGoogle, "FirebaseGoogle"},
    }};
};
