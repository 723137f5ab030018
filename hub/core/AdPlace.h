#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// Where an ad is shown: the menu loop, the idle loop, inside a hub game, or inside
// a game of one of the outside platforms.
enum class AdPlace : std::uint8_t {
    Unknown = 0,
    Menu = 1,
    AfkGlobal = 2,
    SdkGame = 3,
    Playgama = 4,
    Playhop = 5,
};

}  // namespace hub

template <>
struct platform::EnumNames<hub::AdPlace> {
    using E = hub::AdPlace;
    static constexpr std::array<std::pair<E, std::string_view>, 6> entries{{
        {E::Unknown, "Unknown"},
        {E::Menu, "Menu"},
        {E::AfkGlobal, "AfkGlobal"},
        {E::SdkGame, "SdkGame"},
        {E::Playgama, "Playgama"},
        {E::Playhop, "Playhop"},
    }};
};
